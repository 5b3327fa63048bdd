/*
 * Stores when each event runs and answers, by the game clock, two separate questions about it:
 * whether it is active today, and whether a given time belongs to its current interval. Both
 * choose their rule by the stored timer type. The interval can be wider than the active days: a
 * weekly event open from Monday to Thursday still has the whole week as its interval. Bounds and
 * types live in `SPrefs`, the lists of specific days in maps that must be filled again in every
 * run.
 */
#include <algorithm>
#include <map>

#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"
#include "game/core/week.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/starter.hpp"

namespace dm::Qor_CheckEventActivateDeActivate {
namespace {

using Qor_GameUtilities::Now;

/// Stored games hold the timer's type under this suffix.
constexpr auto TimerTypeKey = "_EndDay";
constexpr auto ResetKey = "_IsResetInCurrentInterval", IntervalKey = "_EventInterval", UnlockedAtKey = "_UnlockedAt";
constexpr auto StartWeekDayKey = "_StartWeekDay", EndWeekDayKey = "_EndWeekDay";
constexpr auto StartDateKey = "_StartDate", EndDateKey = "_EndDate";

// `operator[]` adds an empty list under an unknown key, so an event whose list was not set matches
// no day, and even the tests below can change these maps.
std::map<std::string, std::vector<DayOfWeek>> SpecificWeekDay;
std::map<std::string, std::vector<int>> SpecificSingleDate;
std::map<std::string, std::vector<DayRange>> SpecificMoreThanOneDate;

DayOfWeek GetDayFromString(std::string_view name) {
    return ParseEnum<DayOfWeek>(name).value_or(DayOfWeek::Monday);
}

DayRange MonthlyWindow(Key key) {
    // Days count from 1, so the default start of 0 opens the window on the first of the month.
    return {GetStartDate(key, 0), GetEndDate(key, 25)};
}

}  // namespace

void SetTimerType(Key key, TimerType timerType) {
    SPrefs::SetString(key + TimerTypeKey, NameOf(timerType));
}
TimerType GetTimeType(Key key) {
    // A name that does not parse gives `None`, for which an event is active every day but no time
    // lies in its interval.
    return ParseEnum<TimerType>(SPrefs::GetString(key + TimerTypeKey)).value_or(TimerType::None);
}

void SetResetType(Key key, bool isReset) {
    SPrefs::SetBool(key + ResetKey, isReset);
}
bool GetResetType(Key key) {
    return SPrefs::GetBool(key + ResetKey);
}

void SetEventInterval(Key key, int interval) {
    SPrefs::SetInt(key + IntervalKey, interval);
}
int GetEventInterval(Key key) {
    return SPrefs::GetInt(key + IntervalKey);
}

void SetUnlockedType(Key key, UnlockedType unlockedType) {
    SPrefs::SetString(key + "_UnlockedType", NameOf(unlockedType));
}
UnlockedType GetUnlockedType(Key key) {
    return ParseEnum<UnlockedType>(SPrefs::GetString(key + "_UnlockedType")).value_or(UnlockedType::LevelType);
}
void SetUnlockedAt(Key key, int unlockedAt) {
    SPrefs::SetInt(key + UnlockedAtKey, unlockedAt);
}
int GetUnlockedAt(Key key) {
    // An event with no stored level unlocks at 10.
    return SPrefs::GetInt(key + UnlockedAtKey, 10);
}

void SetStartWeekDay(Key key, DayOfWeek dayOfWeek) {
    // Removes the date form of this one bound only, so a change from monthly to weekly needs both
    // weekday setters.
    SPrefs::DeleteKey(key + StartDateKey);
    SPrefs::SetString(key + StartWeekDayKey, NameOf(dayOfWeek));
}
void SetEndWeekDay(Key key, DayOfWeek dayOfWeek) {
    SPrefs::DeleteKey(key + EndDateKey);
    SPrefs::SetString(key + EndWeekDayKey, NameOf(dayOfWeek));
}
DayOfWeek GetStartWeekDay(Key key) {
    return GetDayFromString(SPrefs::GetString(key + StartWeekDayKey, "Monday"));
}
DayOfWeek GetEndWeekDay(Key key) {
    return GetDayFromString(SPrefs::GetString(key + EndWeekDayKey, "Thursday"));
}

void SetStartDate(Key key, int startDate) {
    SPrefs::DeleteKey(key + StartWeekDayKey);
    SPrefs::SetInt(key + StartDateKey, startDate);
}
void SetEndDate(Key key, int endDate) {
    SPrefs::DeleteKey(key + EndWeekDayKey);
    SPrefs::SetInt(key + EndDateKey, endDate);
}
int GetStartDate(Key key, int defaultStartDate) {
    return SPrefs::GetInt(key + StartDateKey, defaultStartDate);
}
int GetEndDate(Key key, int defaultEndDate) {
    return SPrefs::GetInt(key + EndDateKey, defaultEndDate);
}

void SetSpecificDays(Key key, std::vector<DayOfWeek> days) {
    SpecificWeekDay[key] = std::move(days);
}
void SetSpecificSingleDates(Key key, std::vector<int> dates) {
    SpecificSingleDate[key] = std::move(dates);
}
void SetSpecificMoreThanOneDates(Key key, std::vector<DayRange> ranges) {
    SpecificMoreThanOneDate[key] = std::move(ranges);
}
std::vector<DayOfWeek> GetSpecificDays(Key key) {
    return SpecificWeekDay[key];
}

DateTime GetNowDate() {
    return Now().Date();
}
DateTime GetTodayDate() {
    return Qor_EventsStarterController::GetTodayDate();
}
DateTime GetToday() {
    return Qor_EventsStarterController::GetToday();
}
DateTime GetNowDateTime() {
    return Now();
}

// Stamps come from the game clock, so its week counts and not the device's local one.
bool CheckIsCurrentWeek(DateTime time) {
    const DateTime monday = Qor_DateTimeExtensions::StartOfWeek(Now());
    // The end is excluded, so the start of the next week already belongs to the next interval.
    return monday <= time && time < monday.AddDays(7);
}

bool CheckIsCurrentMonth(DateTime time) {
    // On the 17th this adds 1 - 17 = -16 days and lands on the 1st; `AddMonths` then copes with
    // months of different lengths.
    const DateTime first = GetNowDate().AddDays(1 - Now().Day());
    return first <= time && time < first.AddMonths(1);
}

bool CheckIsCurrentDay(DateTime time) {
    return time.Date() == GetNowDate();
}

bool CheckIsActiveDay(DayOfWeek StartDay, DayOfWeek EndDay) {
    return IsInWeeklyWindow(Now().Weekday(), StartDay, EndDay);
}

bool CheckSpecificSingleDates(Key key, DateTime time) {
    // Without the first test, the day of a time that was never stored could match a listed date.
    return time != DateTime() && std::ranges::count(SpecificSingleDate[key], time.Day()) > 0;
}

bool CheckSpecificMoreThanOneDates(Key key, DateTime time) {
    return time != DateTime() && std::ranges::any_of(SpecificMoreThanOneDate[key],
                                     [&](DayRange range) { return range.Contains(time.Day()); });
}

bool IsEventUnlocked(Key key) {
    return Qor_MyDB::ReachedLevel() >= GetUnlockedAt(key);
}

bool IsEventActive(Key key) {
    switch (GetTimeType(key)) {
        case TimerType::Weekly: return CheckIsActiveDay(GetStartWeekDay(key), GetEndWeekDay(key));
        case TimerType::Monthly: return MonthlyWindow(key).Contains(Now().Day());
        case TimerType::Specific: return std::ranges::count(SpecificWeekDay[key], Now().Weekday()) > 0;
        case TimerType::SingleDay: return CheckSpecificSingleDates(key, Now());
        case TimerType::MoreThanOneDay: return CheckSpecificMoreThanOneDates(key, Now());
        default: return true;
    }
}

bool IsEventUnlockedAndActive(Key key) {
    return IsEventUnlocked(key) && IsEventActive(key);
}

bool CheckEvent_LastupdateTime(Key key, DateTime time) {
    switch (GetTimeType(key)) {
        case TimerType::Weekly: return CheckIsCurrentWeek(time);
        case TimerType::Monthly:
            // With the reset flag a stamp must also lie in the window: for days 5 to 20, one from
            // the 3rd counts without the flag and not with it.
            return CheckIsCurrentMonth(time) && (!GetResetType(key) || MonthlyWindow(key).Contains(time.Day()));
        case TimerType::Specific:
        case TimerType::SingleDay: return CheckIsCurrentDay(time);
        // The ranges of a month share one interval, so a stamp from the 2nd, in a range 1 to 3,
        // still counts during 10 to 12.
        case TimerType::MoreThanOneDay: return CheckIsCurrentMonth(time) && CheckSpecificMoreThanOneDates(key, time);
        default: return false;
    }
}

bool IsSameInterval(Key key, DateTime one, DateTime other) {
    // Two times that were never stored would otherwise be equal and could pass as one interval.
    if (one == DateTime() || other == DateTime()) return false;
    // The year counts too, or January of two years would match.
    const auto sameMonth = [&] { return one.Year() == other.Year() && one.Month() == other.Month(); };
    switch (GetTimeType(key)) {
        case TimerType::Weekly:
            return Qor_DateTimeExtensions::StartOfWeek(one) == Qor_DateTimeExtensions::StartOfWeek(other);
        // Unlike `CheckEvent_LastupdateTime`, the monthly cases here ignore the window, the ranges
        // and the reset flag.
        case TimerType::Monthly:
        case TimerType::MoreThanOneDay: return sameMonth();
        case TimerType::Specific:
        case TimerType::SingleDay: return one.Date() == other.Date();
        default: return false;
    }
}

}  // namespace dm::Qor_CheckEventActivateDeActivate
