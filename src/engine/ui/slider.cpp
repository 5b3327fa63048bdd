/*
 * Keeps a value within its range, places the handle to match, and turns a press or drag along the
 * track into a value.
 */
#include "engine/ui/slider.hpp"

#include "engine/scene/node.hpp"

namespace dm {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging on past an end raises nothing more.
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = std::max(minValue, std::min(value, maxValue));
    const float share = NormalizedValue();
    if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    const Rect track = GetNode().WorldRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, event.WorldPosition().x)));
}

}  // namespace dm
