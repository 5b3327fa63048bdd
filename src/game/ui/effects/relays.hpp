#pragma once

#include <deque>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/core/debug_file.hpp"

/// Components that only pass something on, for a layout to wire.
namespace dm {

/// For the cues of an animation clip, by number. A number with no event does nothing.
class Qor_InAnimationCalls : public Component {
public:
    std::deque<Event<>> functionToCall;

    void ExecuteTask(int id) {
        if (id >= 0 && id < std::ssize(functionToCall)) functionToCall[id]();
    }
};

/// The same, by name.
class Qor_AnimationEventCallback : public Component {
public:
    Event<> animationCallbackOne, animationCallbackTwo, animationCallbackThree;

    void OnAnimationCallbackOne() { animationCallbackOne(); }
    void OnAnimationCallbackTwo() { animationCallbackTwo(); }
    void OnAnimationCallbackThree() { animationCallbackThree(); }
};

/// Tells, and traces, when a home button comes and goes.
class Qor_ObjectOnEnable : public Component {
public:
    Event<> EnableEvent, DisableEvent;

    void OnEnable() override {
        Qor_DebugFile::DebugNormalMsg("Enable HomeButton");
        EnableEvent();
    }
    void OnDisable() override {
        Qor_DebugFile::DebugNormalMsg("Disable HomeButton");
        DisableEvent();
    }
};

}  // namespace dm
