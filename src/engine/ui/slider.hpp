#pragma once

#include "base/event.hpp"
#include "engine/input/pointer.hpp"

namespace dm {

class Image;

/// A value chosen along the width of its node.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool interactable = true;
    /// Both optional. The handle is a child that is moved by its anchors.
    Ref<Image> fill;
    Ref<Node> handle;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnEnable() override { SetValueWithoutNotify(value_); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool AcceptsDrag(Vec2) const override { return interactable; }
    void OnDrag(const PointerEvent& event) override;

private:
    float value_ = 0;
};

}  // namespace dm
