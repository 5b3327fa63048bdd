#include "base/clock.hpp"

#include <ctime>

namespace dm {
namespace {

TimeSpan ReadSystem(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return {now.tv_sec * TimeSpan::TicksPerSecond + now.tv_nsec / 100};
}

}  // namespace

DateTime Clock::TrueUtcNow() const {
    return virtualUtc_ ? *virtualUtc_ : DateTime::FromUnixSeconds(0) + ReadSystem(CLOCK_REALTIME);
}

// A virtual device has been on since a fixed day, so that its boot clock runs on from one run to the next.
TimeSpan Clock::SinceBoot() const {
    return virtualUtc_ ? *virtualUtc_ - DateTime::From(2020, 1, 1) : ReadSystem(CLOCK_BOOTTIME);
}

void Clock::Advance(TimeSpan span) {
    if (virtualUtc_) virtualUtc_ = *virtualUtc_ + span;
}

}  // namespace dm
