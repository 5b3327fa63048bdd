#include "game/events/framework/timers/base_timer.hpp"

#include <algorithm>
#include <cmath>

#include "base/format.hpp"
#include "engine/scene/time.hpp"

namespace dm {

std::string TimerText(TimeSpan left, TimerTextStringType type) {
    if (type == TimerTextStringType::DIGITAL_CLOCK_FORMAT) {
        const std::string clock = Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
        return left.Days() > 0 ? Format("{0:00}:{1}", left.Days(), clock) : clock;
    }
    if (left.Days() > 0) return Format("{0:00}d {1:00}h", left.Days(), left.Hours());
    if (left.Hours() > 0) return Format("{0:00}h {1:00}m", left.Hours(), left.Minutes());
    return Format("{0:00}m {1:00}s", left.Minutes(), left.Seconds());
}

Qor_BaseTimer::Qor_BaseTimer(Component& host, TimeSpan remaining, TimerTextStringType type)
    : host_(host), remainingTimeSpan(std::max(remaining, TimeSpan())), timerTextStringType(type) {
    if (remaining >= TimeSpan()) StartTimerCoroutine();
}

void Qor_BaseTimer::StartTimerCoroutine() {
    if (host_) host_->RestartRoutine(routine_, Countdown());
}

void Qor_BaseTimer::UpdateTimeSpan(TimeSpan newRemainingTimeSpan) {
    remainingTimeSpan = std::max(newRemainingTimeSpan, TimeSpan());
    StartTimerCoroutine();
}

void Qor_BaseTimer::Dispose() {
    actionToCallOnTimeUpdate.Clear();
    actionToCallTimerOver.Clear();
    StopTimerCoroutine();
}

// A tick takes off every second that has passed, so neither late frames nor the background hold the timer back.
// Nothing of the timer is touched between a callback and the next wait, where a stopped routine ends.
Routine Qor_BaseTimer::Countdown() {
    for (double counted = Time::RealNow();;) {
        co_await RealSeconds(static_cast<float>(counted + 1 - Time::RealNow()));
        if (remainingTimeSpan <= TimeSpan()) break;
        const double passed = std::max(1.0, std::floor(Time::RealNow() - counted));
        counted += passed;
        remainingTimeSpan = std::max(remainingTimeSpan - TimeSpan::FromSeconds(passed), TimeSpan());
        actionToCallOnTimeUpdate(GetRemainingTimeString());
    }
    actionToCallTimerOver();
}

}  // namespace dm
