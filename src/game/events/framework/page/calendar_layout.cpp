/*
 * Lays out the calendar panel and its two sheets. CalendarLayout builds the frame with two empty
 * tab nodes and stores these in the calendar's fields, while WeekSheet and MonthSheet return
 * content for the date they are given, to be placed in those nodes. Both sheets ask an entry's
 * schedule about one day at a time, and both start their weeks on Monday.
 */
#include "game/core/week.hpp"
#include "game/events/framework/page/layouts.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using namespace kit;
using Entries = std::span<const Qor_EventCalenderUI::Entry>;

constexpr int Week = 7;
// The order has to match the sheets: index 0 heads the column of `monday` in the week and the
// first column of the month grid.
constexpr const char* DayNames[Week] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr float WeekCell = 100, MonthCell = 134;

View DayHeading(int index, float width, bool isToday) {
    return Plate(look::Plate(isToday ? Tone::Green : Tone::Brown, 20))
        .Size(width, 64)
        .Children(
            Label(DayNames[index], type::Small(isToday ? Tone::Green : Tone::Brown)).Stretch(Insets::Symmetric(2, 6)));
}

View WeekRow(const Qor_EventCalenderUI::Entry& entry, DateTime monday) {
    return Row({.gap = 4, .padding = {Gap::Small, Gap::Small, Gap::Small, 22}}, Icon(entry.look.icon, 84),
        Label(entry.look.title, type::Body(38), Place::Left).Flex(),
        Repeat(Week,
            [&](int day) {
                // A day without the event still takes a cell of the same width, so that the later
                // days stay under their headings.
                if (!entry.schedule.IsActiveOn(monday.AddDays(day))) return Plate(look::Well()).Size(WeekCell);
                return Plate(look::Plate(entry.look.tone, 24)).Size(WeekCell).Children(Icon(entry.look.icon, 60));
            }))
        .With<Image>(look::Card());
}

View MonthDay(Entries entries, DateTime day, DateTime today) {
    constexpr Vec2 Size{MonthCell, 204};
    // Comparing the month alone is enough, since the grid reaches at most six days past either end
    // of it. The blank keeps the full size, or the days after it would slip into the wrong
    // weekday.
    if (day.Month() != today.Month()) return View("OtherMonth").Size(Size);
    // Three icons of 42 take 126 of the cell's 134, so a fourth event on the same day starts a
    // second line.
    View icons = Grid(3, {.gap = 0}).Pin(Place::Top, {0, -64});
    for (const auto& entry : entries) {
        if (entry.schedule.IsActiveOn(day)) icons.Append(Icon(entry.look.icon, 42));
    }
    return Plate(day == today ? look::Card(Tone::Green) : look::Card())
        .Size(Size)
        .Children(Label(ToText(day.Day()), type::Heading(44)).DockTop(56, 6), icons);
}

}  // namespace

View CalendarLayout(Qor_EventCalenderUI& calendar) {
    // The 112 is the height given to the tab strip below; change both together, or the sheets
    // overlap the strip or leave a gap.
    constexpr Insets BelowTabs{.top = 112 + Gap::Medium};
    return FullScreen("Event Calendar",
        {.onClose = Call(calendar, &Qor_EventCalenderUI::HideUI),
            .tone = Tone::Orange,
            .picture = "noto/spiral-calendar"},
        View("Calendar")
            .Children(Tabs({"Weekly", "Monthly"}).DockTop(112).Into(calendar.tabs),
                View("Week").Stretch(BelowTabs).Into(calendar.weeklyTabObject),
                View("Month").Stretch(BelowTabs).Into(calendar.monthlyTabObject)))
        .Into(calendar.detector);
}

View WeekSheet(Entries entries, DateTime today) {
    // The headings and the rows count from this same day, so column 3 is Thursday in both.
    const DateTime monday = Qor_DateTimeExtensions::StartOfWeek(today);
    return Scroller(
        Column({},
            Row({.gap = 4, .padding = Insets::Symmetric(Gap::Small, 0)}, Spring(),
                Repeat(Week, [&](int day) { return DayHeading(day, WeekCell, monday.AddDays(day) == today); })),
            Each(entries, [&](const auto& entry) { return WeekRow(entry, monday); })))
        .Stretch();
}

View MonthSheet(Entries entries, DateTime today) {
    // On the 17th this adds -16 days and lands on the 1st.
    const DateTime first = today.AddDays(1 - today.Day());
    // The number of blank cells before the 1st: a month that begins on a Thursday has 3.
    const int lead = DaysFromTo(DayOfWeek::Monday, first.Weekday());
    // Rounds up to whole weeks: 3 blanks and 31 days give (34 + 6) / 7 = 5 rows, or 35 cells. Cell
    // 3 is then the 1st, and the last cell falls in the next month.
    const int weeks = (lead + DateTime::DaysInMonth(today.Year(), today.Month()) + Week - 1) / Week;
    // No heading is marked here, because MonthDay marks the cell of today itself.
    return Scroller(
        Column({}, Label(today.ToString("MMMM"), type::Heading()).Height(72),
            Row({.gap = Gap::Tiny}, Repeat(Week, [](int day) { return DayHeading(day, MonthCell, false); })),
            Grid(Week, {.gap = Gap::Tiny},
                Repeat(weeks * Week, [&](int cell) { return MonthDay(entries, first.AddDays(cell - lead), today); }))))
        .Stretch();
}

}  // namespace dm
