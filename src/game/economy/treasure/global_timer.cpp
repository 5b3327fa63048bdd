/*
 * Keeps named countdowns in the preferences by storing the tick at which each one ends, so that a
 * timer goes on counting while the game is closed.
 */
#include "game/economy/treasure/global_timer.hpp"

#include "base/parse.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/prefs.hpp"

namespace dm::Qor_GlobalTimerScript {

using Qor_GameUtilities::Now;

void SetTimer(const std::string& TimerKey, int eventTimeInMintues) {
    SPrefs::SetString(TimerKey, std::to_string(Now().AddMinutes(eventTimeInMintues).ticks));
}

Reading GetTimer(const std::string& TimerKey) {
    if (!SPrefs::HasKey(TimerKey)) return {.text = "00"};
    const std::string stored = SPrefs::GetString(TimerKey);
    const auto end = ParseLong(stored);
    if (!end || *end < 0) {
        Qor_DebugFile::DebugMsgWithColor(Format("Wrong TimerKey-({0}) Fromat:{1} error: not a time", TimerKey, stored));
        SPrefs::DeleteKey(TimerKey);
        return {};
    }
    // Negative once the end has passed, which IsFinished also counts as finished.
    const TimeSpan left = DateTime{*end} - Now();
    return {Format("{0:00}:{1:00} ", left.Minutes(), left.Seconds()), left};
}

std::string GetTimer24() {
    // Counts to the last tick of today, so at exactly midnight the text is " 23h 59m" and not a
    // full 24 hours.
    const TimeSpan left = DateTime{Now().Date().AddDays(1).ticks - 1} - Now();
    return Format(" {0}h {1:00}m", left.Hours(), left.Minutes());
}

}  // namespace dm::Qor_GlobalTimerScript
