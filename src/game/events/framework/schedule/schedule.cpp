/*
 * Works out on which days an event runs, from its schedule and a given date alone. IsActiveOn
 * picks the rule by timerType, and the day lists and monthly window it draws on are also open to
 * other callers.
 */
#include "game/events/framework/schedule/schedule.hpp"

#include <algorithm>

namespace dm {
namespace {

int LengthOfMonth(DateTime date) {
    return DateTime::DaysInMonth(date.Year(), date.Month());
}

template <class Days>
std::vector<Days> WithExtras(
    std::vector<Days> days, const std::vector<ActiveMonthDays<Days>>& extras, ActiveMonths month) {
    // Only the first entry for that class of month is added; without one the common days stand
    // alone.
    const auto extra = std::ranges::find(extras, month, &ActiveMonthDays<Days>::activeMonths);
    if (extra != extras.end()) days.insert(days.end(), extra->DateIntervalList.begin(), extra->DateIntervalList.end());
    return days;
}

}  // namespace

ActiveMonths MonthTypeOf(DateTime date) {
    // Relies on the enum's order: 28 days gives 0, _28Days, and 31 gives 3, _31Days.
    return static_cast<ActiveMonths>(LengthOfMonth(date) - 28);
}

DayRange EventSchedule::MonthlyWindow(DateTime today) const {
    const int lastOfMonth = LengthOfMonth(today);
    const DayRange window{StartDate, IsMonthEndDate ? lastOfMonth : EndDate};
    const int length = window.last - window.first + 1;
    // The length test also guards the division below against zero.
    if (!IsResetInCurrentInterval || window.last >= today.Day() || length <= 0) return window;

    // A window of 1 to 5 with no NextTimeOpenDays, on the 12th: 12 / 5 * 5 + 1 = 11, so it becomes
    // 11 to 15.
    const int newStart = NextTimeOpenDays + today.Day() / length * length + 1;
    return newStart < lastOfMonth ? DayRange{newStart, std::min(newStart + length - 1, lastOfMonth)} : window;
}

std::vector<int> EventSchedule::SingleDays(ActiveMonths month) const {
    return WithExtras(DateList, _ActiveMonthDate_SingleDayList, month);
}

std::vector<DayRange> EventSchedule::DayRanges(ActiveMonths month) const {
    return WithExtras(DateIntervalList, _ActiveMonthDateList, month);
}

bool EventSchedule::IsActiveOn(DateTime day) const {
    switch (timerType) {
        case TimerType::Weekly: return IsInWeeklyWindow(day.Weekday(), StartDay, EndDay);
        case TimerType::Monthly: return MonthlyWindow(day).Contains(day.Day());
        case TimerType::None: return true;
        case TimerType::Specific: return std::ranges::count(SpecificDays, day.Weekday()) > 0;
        case TimerType::SingleDay: return std::ranges::count(SingleDays(MonthTypeOf(day)), day.Day()) > 0;
        case TimerType::MoreThanOneDay:
            return std::ranges::any_of(
                DayRanges(MonthTypeOf(day)), [&](DayRange range) { return range.Contains(day.Day()); });
    }
    return false;
}

}  // namespace dm
