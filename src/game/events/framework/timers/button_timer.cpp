/*
 * Counts down to a target date kept in SPrefs under the timer's key. ArmTimer and SetTimer fix and
 * store the target, but the countdown begins only with RunTimer, which reads it back into
 * targetedTime. Update then compares that with the game clock each frame, so missed frames do not
 * slow the timer. TimerCompleted ends the run, calls the completion action and may delete the
 * target.
 */
#include "game/events/framework/timers/button_timer.hpp"

#include "base/changes.hpp"
#include "engine/text/text.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"

namespace dm {
namespace {

using Qor_GameUtilities::Now;

// Its step changes the picture through the clock's text, which notes a change only when the text differs, and where
// it runs the callbacks, which it notes.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(Qor_EventButtonTimer));

/// Anything further off was stored under a wrong clock.
constexpr TimeSpan LongestTimer = TimeSpan::FromDays(50);

TimeSpan SpanOf(double seconds, double minutes, double hours, double days) {
    // Folds the units from days downwards: 1 day, 2 hours, 3 minutes and 4 seconds give 4 + 60 *
    // (3 + 60 * 26) = 93784 seconds.
    return TimeSpan::FromSeconds(seconds + 60 * (minutes + 60 * (hours + 24 * days)));
}

/// The largest unit that is not zero and the one below it: 0 for days, 1 for hours, 2 for minutes.
struct LeadingUnits {
    explicit LeadingUnits(TimeSpan span) : unit(span.Days() > 0 ? 0 : span.Hours() > 0 ? 1 : 2) {
        const int parts[] = {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
        high = parts[unit];
        // The unit is at most 2, so the index stays within the four parts. For 3 hours 20 minutes
        // the unit is 1, high is 3 and low is 20.
        low = parts[unit + 1];
    }

    int unit, high, low;
};

}  // namespace

void Qor_EventButtonTimer::OnEnable() {
    Qor_MyDB::timerExtended.Add(*this, &Qor_EventButtonTimer::UpdateTargetDate);
}
void Qor_EventButtonTimer::OnDisable() {
    Qor_MyDB::timerExtended.RemoveAll(*this);
}

std::optional<DateTime> Qor_EventButtonTimer::StoredTarget() {
    const auto target = SPrefs::GetDate(Key());
    // Text without a readable date is logged and deleted, so later calls find no timer instead of
    // failing on it again.
    if (const std::string text = SPrefs::GetString(Key()); !target && !text.empty()) {
        Qor_DebugFile::DebugErrorMsg("IsTimerNull Wrong DateTime Fromat: " + Key() + "," + text);
        SPrefs::DeleteKey(Key());
    }
    return target;
}

void Qor_EventButtonTimer::ArmTimer(float seconds, float minutes, float hours, float days) {
    duration_ = SpanOf(seconds, minutes, hours, days);
}

void Qor_EventButtonTimer::SetTimer() {
    StopTimer();
    SPrefs::SetDate(Key(), Now() + duration_);
}

void Qor_EventButtonTimer::AddInExistingTimer(float seconds, float minutes, float hours, float days) {
    // The expiry check must come first: only when it returns false is there sure to be a target to
    // dereference. This method writes the store alone; targetedTime follows in RunTimer or
    // UpdateTargetDate.
    const DateTime base = IsTimerExpired() ? Now() : *StoredTarget();
    SPrefs::SetDate(Key(), base + SpanOf(seconds, minutes, hours, days));
}

bool Qor_EventButtonTimer::IsTimerExpired() {
    const bool stored = SPrefs::HasKey(Key());
    Qor_DebugFile::DebugErrorMsg(
        Format("***********> DeleteKey called with key 1: {0} && {1}", stored, SPrefs::GetString(Key())));
    if (const auto target = SPrefs::GetDate(Key()))
        Qor_DebugFile::DebugErrorMsg(
            Format("***********> DeleteKey called with key 11: {0} && {1}", target->ToString(), Now().ToString()));
    const auto target = StoredTarget();
    // A target equal to now is already over, and one exactly 50 days ahead still runs. Anything
    // further is deleted below, so that it cannot block the timer.
    if (!target || *target <= Now()) return true;
    if (*target - Now() <= LongestTimer) return false;
    SPrefs::DeleteKey(Key());
    return true;
}

void Qor_EventButtonTimer::RunTimer() {
    const std::string stored = SPrefs::GetString(Key());
    Qor_DebugFile::DebugNormalMsg("Stored Data " + stored + " , null check bool : " + ToText(stored.empty()));
    // With nothing stored the target is now, which is not in the future, so the timer completes at
    // once and its action runs. Unreadable text instead returns early, without completing.
    const auto target = stored.empty() ? Now() : DateTime::Parse(stored);
    if (!target) {
        LogError("Error : Can't Read Stored Targeted Time for : {0} , Stored Time : {1} !", Key(), stored);
        return SPrefs::DeleteKey(Key());
    }
    targetedTime = *target;
    if (Now() < targetedTime && targetedTime - Now() <= LongestTimer) {
        CallIfSet(ActionToDoOnTimerRun);
        runTimer = true;
    } else {
        ShowClock("END");
        TimerCompleted();
    }
}

void Qor_EventButtonTimer::Update() {
    if (!runTimer) return;
    const DateTime now = Now();
    // Strictly later, so at the very target the clock still shows zero, and a later frame
    // completes.
    if (now > targetedTime) {
        Changes::Note();
        return TimerCompleted();
    }
    ShowClock(GetFormatedDisplayString(targetedTime - now));
    if (!ActionToDoOnTick) return;
    Changes::Note();
    const auto tick = [&] { CallIfSet(ActionToDoOnTick, now, targetedTime); };
    // An action that threw is dropped, as it would otherwise be called again on the next frame.
    if (!Attempt("EventButtonTimer At Upate()=> ActionToDoOnTick Error: ", tick)) ActionToDoOnTick = {};
}

// The action may set the next target, as the refill of hearts does; only the one that ran out is deleted.
void Qor_EventButtonTimer::TimerCompleted() {
    // Stopping comes before the action, so a true runTimer afterwards means that the action
    // started a new countdown, whose target must be kept.
    StopTimer();
    const std::string ended = SPrefs::GetString(Key());
    CallIfSet(ActionToDoOnComplete);
    // The fallback value makes a key that the action deleted count as unchanged, so the clock is
    // still cleared. If the target was 12:00 and the action stored 12:30, the texts differ and the
    // new one stays.
    if (deleteTimerOnComplete && !runTimer && SPrefs::GetString(Key(), ended) == ended) ResetTimer();
}

void Qor_EventButtonTimer::ResetTimer() {
    SPrefs::DeleteKey(Key());
    ShowClock(" ");
}

void Qor_EventButtonTimer::UpdateTargetDate(const std::string& key) {
    // The signal carries the key of the extended timer, and other timers must ignore it.
    if (key != Key()) return;
    const auto target = StoredTarget();
    if (!target) return;
    targetedTime = *target;
    if (!Attempt("UpdateTargetDate In Key : " + key + " Error: ", [&] { CallIfSet(ActionToDoOnTimerUpdate); }))
        ActionToDoOnTimerUpdate = {};
    // Reads the store again, so a target changed by the update action is the one that counts.
    RunTimer();
}

std::string Qor_EventButtonTimer::GetFromPlayerPrefab() const {
    return SPrefs::GetString(Key());
}

void Qor_EventButtonTimer::SaveInPlayerPrefab(const std::string& text) const {
    SPrefs::SetString(Key(), text);
}

void Qor_EventButtonTimer::ShowClock(std::string text) {
    if (clockText) clockText->SetText(std::move(text));
}

std::string Qor_EventButtonTimer::GetRemainingTimeString() const {
    const auto target = SPrefs::GetDate(Key());
    // Part minutes are cut off: 90 seconds left read as "1 Mins".
    return target && *target > Now() ? Format("{0} Mins", static_cast<int64_t>((*target - Now()).TotalMinutes())) : "-";
}

std::string Qor_EventButtonTimer::GetFormatedDisplayString(TimeSpan timeBefore) {
    const auto padded = [&](int number) { return ToText(number, leadingZeroString); };
    const std::string clock = padded(timeBefore.Minutes()) + SeperatorSign + padded(timeBefore.Seconds());
    // Uses total hours, so days are folded in: 1 day, 2 hours, 3 minutes and 4 seconds show as
    // "26:03:04".
    if (showHMS) return displayTimeString = padded(static_cast<int>(timeBefore.TotalHours())) + SeperatorSign + clock;
    if (showMS) return displayTimeString = clock;

    const auto [unit, high, low] = LeadingUnits(timeBefore);
    if (hideIndicators) return displayTimeString = Format("{0}{1}", high, low);
    const std::string_view indicators[] = {dayIndicator, hourIndicator, minuteIndicator, secondsIndicator};
    return displayTimeString = Format("{0}{1}{2}{3}", high, indicators[unit], low, indicators[unit + 1]);
}

// The units are not named: 1 day 2 hours and 1 minute 2 seconds both give "01:02".
std::string Qor_EventButtonTimer::FormatDuration(TimeSpan span) {
    const LeadingUnits units(span);
    return Format("{0:D2}:{1:D2}", units.high, units.low);
}

}  // namespace dm
