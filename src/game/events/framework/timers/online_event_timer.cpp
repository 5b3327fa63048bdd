/*
 * Writes the time left in an event's window to a set of text fields, once a second. Each tick
 * works the text out afresh from the game clock, so delays do not add up. Once no time is left,
 * "Finished" is shown and the routine ends for good. Schedules that are neither weekly nor monthly
 * get no ticker.
 */
#include "game/events/framework/timers/online_event_timer.hpp"

#include <algorithm>
#include <iterator>

#include "engine/text/text.hpp"
#include "game/core/game_clock.hpp"
#include "game/events/framework/schedule/schedule.hpp"

namespace dm {
namespace {

/// After today; none outside the window.
std::optional<int> DaysLeft(const EventSchedule& schedule, DateTime now) {
    if (schedule.timerType == TimerType::Weekly)
        return schedule.IsActiveOn(now) ? std::optional(DaysFromTo(now.Weekday(), schedule.EndDay)) : std::nullopt;
    const DayRange window{schedule.StartDate, schedule.EndDate};
    // In a window from the 10th to the 15th, the 12th has 3 days left and the 15th has 0.
    return window.Contains(now.Day()) ? std::optional(window.last - now.Day()) : std::nullopt;
}

std::optional<std::string> RemainingText(const EventSchedule& schedule, DateTime now) {
    const auto days = DaysLeft(schedule, now);
    if (!days) return std::nullopt;
    // The hours are those left of today, with a begun hour counted whole: at 15:20 with 2 days to
    // go this gives "2d 09h".
    if (*days > 0) return Format("{0}d {1:00}h", *days, 24 - now.Hour());

    const TimeSpan left = now.Date().AddDays(1) - now;
    const int hours = static_cast<int>(left.TotalHours());
    if (hours > 0) return Format("{0:00}:{1:00}:{2:00}", hours, left.Minutes(), left.Seconds());
    if (left.Minutes() > 0) return Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
    // Under one second there is no text, which ends the loop in Tick.
    return left.Seconds() > 0 ? std::optional(ToText(left.Seconds(), "00")) : std::nullopt;
}

}  // namespace

Qor_OnlineEventTimer::Qor_OnlineEventTimer(
    Component& host, const EventSchedule& schedule, const std::vector<Ref<Text>>& TimerTextArr) {
    AddTexts(TimerTextArr);
    if (schedule.timerType == TimerType::Weekly || schedule.timerType == TimerType::Monthly)
        ticker_ = host.StartRoutine(Tick(schedule));
}

void Qor_OnlineEventTimer::AddText(Ref<Text> text) {
    if (std::ranges::count(TimerTextAr, text) == 0) TimerTextAr.push_back(text);
}

void Qor_OnlineEventTimer::AddTexts(const std::vector<Ref<Text>>& texts) {
    for (const auto& text : texts) AddText(text);
}

std::vector<Ref<Text>> Qor_OnlineEventTimer::Texts() const {
    std::vector<Ref<Text>> texts;
    // References to destroyed texts stay in the list, so they are filtered out here and skipped in
    // Show.
    std::ranges::copy_if(TimerTextAr, std::back_inserter(texts), [](const Ref<Text>& text) { return bool(text); });
    return texts;
}

// Takes the schedule by value, because the routine outlives the constructor call that passed it by
// reference.
Routine Qor_OnlineEventTimer::Tick(EventSchedule schedule) {
    while (const auto text = RemainingText(schedule, Qor_GameUtilities::Now())) {
        Show(*text);
        co_await RealSeconds(1);
    }
    Show("Finished");
}

void Qor_OnlineEventTimer::Show(std::string text) {
    TimerString = std::move(text);
    for (const auto& field : TimerTextAr) {
        if (field) field->SetTerm(TimerString);
    }
}

}  // namespace dm
