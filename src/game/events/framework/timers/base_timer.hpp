#pragma once

#include <string>

#include "base/date_time.hpp"
#include "base/event.hpp"
#include "engine/scene/component.hpp"

namespace dm {

enum class TimerTextStringType { DIGITAL_CLOCK_FORMAT, DIGITAL_TEXT_FORMAT };

/// "01:02:03:04" or "02:03:04" as a clock; "01d 02h", "02h 03m" or "03m 04s" as a text.
std::string TimerText(TimeSpan remaining, TimerTextStringType type);

/// A countdown that ticks once a second of real time, on a host component. It is over one second after the tick that
/// showed zero. A callback may replace or destroy it.
class Qor_BaseTimer {
public:
    /// Starts at once, unless the span is negative.
    Qor_BaseTimer(Component& host, TimeSpan remainingTimeSpan, TimerTextStringType timerTextStringType);
    Qor_BaseTimer(const Qor_BaseTimer&) = delete;
    ~Qor_BaseTimer() { StopTimerCoroutine(); }

    /// `handler` takes the remaining time's text, or nothing. An owner has one handler of each kind.
    template <class Owner, class Handler>
    void RegisterTimerCall(Owner& owner, Handler handler) {
        UnRegisterTimerCall(owner);
        actionToCallOnTimeUpdate.Add(owner, std::move(handler));
    }
    template <class Owner, class Handler>
    void RegisterTimerOverCall(Owner& owner, Handler handler) {
        UnRegisterTimerOverCall(owner);
        actionToCallTimerOver.Add(owner, std::move(handler));
    }
    void UnRegisterTimerCall(const Object& owner) { actionToCallOnTimeUpdate.RemoveAll(owner); }
    void UnRegisterTimerOverCall(const Object& owner) { actionToCallTimerOver.RemoveAll(owner); }

    void StartTimerCoroutine();
    void StopTimerCoroutine() { routine_.Stop(); }
    void UpdateTimeSpan(TimeSpan newRemainingTimeSpan);
    /// Stops, and drops all callbacks.
    void Dispose();

    TimeSpan GetRemaningTimeSpanInTimer() const { return remainingTimeSpan; }
    std::string GetRemainingTimeString() const { return TimerText(remainingTimeSpan, timerTextStringType); }

private:
    Routine Countdown();

    Ref<Component> host_;
    RoutineHandle routine_;
    TimeSpan remainingTimeSpan;
    TimerTextStringType timerTextStringType;
    Event<std::string> actionToCallOnTimeUpdate;
    Event<> actionToCallTimerOver;
};

}  // namespace dm
