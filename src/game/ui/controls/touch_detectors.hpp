#pragma once

#include "base/changes.hpp"
#include "base/event.hpp"
#include "engine/input/input.hpp"
#include "engine/input/pointer.hpp"

namespace dm {

/// Tells when a touch begins anywhere, whatever it lands on: what closes a tooltip.
class Qor_InputTouchDetector : public Component {
public:
    template <class Owner, class Method>
    void RegisterTouchAction(Owner& owner, Method method) {
        actionToCallOnInputDetection.Add(owner, method);
    }
    template <class Method>
    void UnRegisterTouchAction(const Object& owner, Method method) {
        actionToCallOnInputDetection.Remove(owner, method);
    }

    void Update() override {
        const auto touches = Input::Get().Touches();
        if (!touches.empty() && touches.front().phase == TouchPhase::Began) actionToCallOnInputDetection();
    }

private:
    Event<> actionToCallOnInputDetection;
};

/// Its step acts only on a touch, and the input counts as a change by itself.
inline const bool InputTouchDetectorNotesItsOwn = Changes::NotesItsOwn(typeid(Qor_InputTouchDetector));

/// Knows whether the pointer is held down on its node's rectangle.
class Qor_TouchAreaDetector : public HitArea, public PressHandler {
public:
    static inline Ref<Qor_TouchAreaDetector> instance;

    bool isInTouchable = false;

    void Awake() override { instance = this; }
    void OnPointerDown(const PointerEvent&) override { isInTouchable = true; }
    void OnPointerUp(const PointerEvent&) override { isInTouchable = false; }
};

/// Answers the first press on its node, and no other.
class Qor_ColliderBtn : public HitArea, public PressHandler {
public:
    bool canClick = true;
    Event<> onClickEvent;

    void OnPointerDown(const PointerEvent&) override {
        if (std::exchange(canClick, false)) onClickEvent();
    }
};

}  // namespace dm
