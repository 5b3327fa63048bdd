#pragma once

#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "base/json.hpp"

namespace dm {

DM_ENUM(TimerType, Weekly, Monthly, None, Specific, SingleDay, MoreThanOneDay);
DM_ENUM(UnlockedType, LevelType);
/// The class of a month, by its length.
DM_ENUM(ActiveMonths, _28Days, _29Days, _30Days, _31Days, None);

/// Weekdays go by name, in the calendar and in the store.
constexpr std::string_view DeclarationOf(DayOfWeek) {
    return "Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday";
}

/// From 0 to 6, counting forwards.
constexpr int DaysFromTo(DayOfWeek from, DayOfWeek to) {
    return (static_cast<int>(to) - static_cast<int>(from) + 7) % 7;
}
/// Sunday closes a week; no window wraps past it.
constexpr bool IsInWeeklyWindow(DayOfWeek day, DayOfWeek start, DayOfWeek end) {
    return end == DayOfWeek::Sunday ? day == end || day >= start : start <= day && day <= end;
}
ActiveMonths MonthTypeOf(DateTime date);

/// Days of a month, with both ends.
struct DayRange {
    int first = 0, last = 0;
    DM_RECORD(first, last);

    bool Contains(int day) const { return first <= day && day <= last; }
};

template <class Days>
struct ActiveMonthDays {
    ActiveMonths activeMonths = ActiveMonths::None;
    std::vector<Days> DateIntervalList;
    DM_RECORD(activeMonths, DateIntervalList);
};
using Qor_ActiveMonthDate = ActiveMonthDays<DayRange>;
using Qor_ActiveMonthDate_ForSignleDays = ActiveMonthDays<int>;

/// When an event runs, and for whom. `timerType` says which of the days below count.
struct EventSchedule {
    int UnlockedAt = 40;
    UnlockedType unlockedType = UnlockedType::LevelType;
    TimerType timerType = TimerType::Weekly;
    bool isRequiredLogiIn = false;

    DayOfWeek StartDay = DayOfWeek::Monday, EndDay = DayOfWeek::Sunday;
    int StartDate = 0, EndDate = 0;
    bool IsMonthEndDate = false;
    /// A monthly window that has passed moves on within the month, by its length and `NextTimeOpenDays`.
    bool IsResetInCurrentInterval = false;
    int NextTimeOpenDays = 0;
    std::vector<DayOfWeek> SpecificDays;
    std::vector<int> DateList;
    std::vector<Qor_ActiveMonthDate_ForSignleDays> _ActiveMonthDate_SingleDayList;
    std::vector<DayRange> DateIntervalList;
    std::vector<Qor_ActiveMonthDate> _ActiveMonthDateList;

    DayRange MonthlyWindow(DateTime today) const;
    /// The common days, and those of that class of month.
    std::vector<int> SingleDays(ActiveMonths month) const;
    std::vector<DayRange> DayRanges(ActiveMonths month) const;
    bool IsActiveOn(DateTime day) const;
};

}  // namespace dm
