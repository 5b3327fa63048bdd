#pragma once

#include <span>

#include "engine/view.hpp"
#include "game/events/framework/page/calendar_panel.hpp"

namespace dm {

class Qor_WeekMonthlyEventTimer;

/// Holds a `Qor_EventsMainTabUI`.
View EventsPageLayout(Qor_EventCalenderUI& calendar);
View EventsTabBadge();
View EventCard(Qor_WeekMonthlyEventTimer& timer, const EventLook& look, Action onTap);
/// Its caption is the countdown, and it shows while the event runs.
View EventHomeButton(Qor_WeekMonthlyEventTimer& timer, const EventLook& look, Action onTap);

View CalendarLayout(Qor_EventCalenderUI& calendar);
View WeekSheet(std::span<const Qor_EventCalenderUI::Entry> entries, DateTime today);
View MonthSheet(std::span<const Qor_EventCalenderUI::Entry> entries, DateTime today);

}  // namespace dm
