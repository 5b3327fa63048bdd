/*
 * Gives the time from the trusted source when that is set and answers, and otherwise from the
 * device's clock.
 */
#include "game/core/game_clock.hpp"

#include "base/clock.hpp"

namespace dm {

DateTime Qor_GameUtilities::Now() {
    const auto trusted = trustedTime ? trustedTime() : std::nullopt;
    return trusted ? *trusted : Clock::Get().UtcNow();
}

int64_t Qor_MonotonicTime::GetTicks() {
    return Clock::Get().SinceBoot().ticks;
}

}  // namespace dm
