#pragma once

#include "engine/input/pointer.hpp"

namespace dm {

class Text;

/// The testers' overlay of the ads' states. It can be dragged, and folded by its header.
class Qor_AdCheckerView : public Component, public DragHandler {
public:
    Ref<Node> content;
    Ref<Text> states;

    void Toggle();

    void OnDrag(const PointerEvent& event) override;
    void Update() override;
};

}  // namespace dm
