/*
 * Stores the time of the last request as decimal ticks and derives the wait from it; the caller
 * passes in the current time and the key.
 */
#include "game/teams/ui/community/heart_ask.hpp"

#include "base/format.hpp"
#include "base/parse.hpp"
#include "game/core/prefs.hpp"

namespace dm::HeartAsk {
namespace {

/// A damaged value counts as no request, so that it never blocks the button.
std::optional<DateTime> Stored(std::string_view key) {
    if (!SPrefs::HasKey(key)) return std::nullopt;
    const std::optional<int64_t> ticks = ParseLong(SPrefs::GetString(key));
    if (!ticks || *ticks < 0) return std::nullopt;
    return DateTime{*ticks};
}

}  // namespace

bool IsFree(DateTime now, std::string_view key) {
    const std::optional<DateTime> asked = Stored(key);
    // Not free doesn't mean still waiting: 5 hours after a request this is false, while Remaining
    // gives minus one hour. A request stored 5 hours ahead counts as free, since 5 exceeds the
    // wait of 4.
    return !asked || now.ticks - asked->ticks > Forgotten.ticks || asked->ticks - now.ticks > Wait.ticks;
}

TimeSpan Remaining(DateTime now, std::string_view key) {
    const std::optional<DateTime> asked = Stored(key);
    if (!asked) return {};
    return TimeSpan{asked->ticks + Wait.ticks - now.ticks};
}

void Store(DateTime now, std::string_view key) {
    SPrefs::SetString(key, std::to_string(now.ticks));
}

std::string Format(TimeSpan remaining) {
    // While IsFree is false, at most 8 hours remain, so the hours need no day part.
    return dm::Format(" {0:D2}:{1:D2}:{2:D2} ", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
}

}  // namespace dm::HeartAsk
