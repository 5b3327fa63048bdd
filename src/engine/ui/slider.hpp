#pragma once

#include "base/event.hpp"
#include "engine/input/pointer.hpp"

namespace dm {

/// A value chosen along the width of its node.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool interactable = true;
    /// Optional: a child that is moved by its anchors. A fill follows the value by a component of its own.
    Ref<Node> handle;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// How far along the range the value is, from 0 to 1.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value_); }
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
