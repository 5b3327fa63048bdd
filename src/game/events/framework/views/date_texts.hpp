#pragma once

#include <functional>
#include <string>

#include "engine/text/text.hpp"
#include "engine/view.hpp"
#include "game/events/framework/schedule/event_timer.hpp"

namespace dm {

/// Writes an event's start and end into two texts whenever it is enabled. An empty date leaves its text alone.
class Qor_EventDateParser : public Component {
public:
    struct Dates {
        std::string startDateTime, endDateTime;
    };

    using Source = std::function<Dates()>;

    explicit Qor_EventDateParser(Source source) : ParseStartAndEndDates(std::move(source)) {}

    Ref<Text> targetStartDateText, targetEndDateText;

    void OnEnable() override {
        const auto [start, end] = ParseStartAndEndDates();
        if (!start.empty()) targetStartDateText->SetText(start);
        if (!end.empty()) targetEndDateText->SetText(end);
    }

private:
    Source ParseStartAndEndDates;
};

/// The two dates of the parser that `row` holds side by side, under a calendar and a flag.
View DatesRow();
View EventDates(View&& row, Qor_EventDateParser& dates);
template <class Parser, class... Args>
View EventDates(Args&&... args) {
    View row = DatesRow();
    Parser& dates = row.Add<Parser>(std::forward<Args>(args)...);
    return EventDates(std::move(row), dates);
}

/// A date parser for the current window of the schedule that `timeScript` finds; empty while it finds none.
Qor_EventDateParser::Source ScheduleDates(std::function<Ref<Qor_WeekMonthlyEventTimer>()> timeScript);

}  // namespace dm
