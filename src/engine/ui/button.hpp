#pragma once

#include "base/event.hpp"
#include "engine/input/pointer.hpp"

namespace dm {

/// It is pressed through any raycast target on or below its node. It has no look of its own.
class Button : public Component, public PressHandler {
public:
    Event<> onClick;
    Event<bool> onPressedChanged;
    Event<bool> onInteractableChanged;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEvent&) override { SetPressed(interactable_); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);

    bool interactable_ = true, pressed_ = false;
};

/// A button that is on or off.
class Toggle : public Button {
public:
    explicit Toggle(bool on = false);

    Event<bool> onValueChanged;
    /// Also raised by `SetOnWithoutNotify`: for the look.
    Event<bool> onShownChanged;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

private:
    bool on_;
};

}  // namespace dm
