#pragma once

#include "engine/scene/component.hpp"

namespace dm {

class Qor_TouchAreaDetector;
class Skeleton;

/// Waves and greets the player for as long as they hold it.
class HeldChef : public Component {
public:
    Ref<Qor_TouchAreaDetector> touch;
    Ref<Skeleton> figure;
    /// A saying, which carries a `Qor_MaxWidthConstraint`.
    Ref<Node> greeting;

    void Update() override;

private:
    bool waving = false;
};

/// Hops and purrs at the first stroke of a visit, and pays no heed to the rest.
class StrokedCat : public Component {
public:
    /// A saying, as the cook's greeting is.
    Ref<Node> purr;

    void Stroke();
};

}  // namespace dm
