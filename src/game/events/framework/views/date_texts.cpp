/*
 * Builds the row that shows an event's start and end date, and a source for both dates that looks
 * up the schedule's timer anew on each call, so the row can be built before that timer is there.
 */
#include "game/events/framework/views/date_texts.hpp"

#include "game/ui/kit/kit.hpp"

namespace dm {

View DatesRow() {
    return kit::Row({.gap = kit::Gap::Medium}).Named("Dates");
}

View EventDates(View&& row, Qor_EventDateParser& dates) {
    const auto date = [](Sprite icon, Ref<Text>& text) {
        return kit::Row({.gap = kit::Gap::Tiny}, kit::Icon(std::move(icon), 56),
            kit::Label("", kit::type::Caption(), Place::Left).Size(340, 56).Into(text));
    };
    return std::move(row).Children(
        date("noto/calendar", dates.targetStartDateText), date("noto/chequered-flag", dates.targetEndDateText));
}

Qor_EventDateParser::Source ScheduleDates(std::function<Ref<Qor_WeekMonthlyEventTimer>()> timeScript) {
    return [timeScript = std::move(timeScript)] {
        const Ref<Qor_WeekMonthlyEventTimer> timer = timeScript();
        // No timer gives two empty strings, and those leave both texts as they were.
        if (!timer) return Qor_EventDateParser::Dates{};
        return Qor_EventDateParser::Dates{
            timer->GetEventStartDateTime().ToString(), timer->GetEventEndDateTime().ToString()};
    };
}

}  // namespace dm
