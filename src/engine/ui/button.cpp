/*
 * State is stored before its event is raised, so handlers already read the new value; a toggle
 * flips itself through its own `onClick`, and so stays still while it is not interactable.
 */
#include "engine/ui/button.hpp"

namespace dm {

void Button::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) onInteractableChanged(interactable);
}

void Button::SetPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) onPressedChanged(pressed);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable_) onClick();
}

Toggle::Toggle(bool on) : on_(on) {
    onClick.Add(*this, [this] { SetOn(!on_); });
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    on_ = on;
    onShownChanged(on);
}

}  // namespace dm
