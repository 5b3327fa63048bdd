#pragma once

#include "engine/scene/node.hpp"

namespace dm {

/// Keeps its node across scene loads.
class Qor_DDOL : public Component {
public:
    void Start() override { GetNode().MakePersistent(); }
};

}  // namespace dm
