#pragma once

#include <functional>
#include <string>

#include "engine/text/text.hpp"
#include "game/events/framework/schedule/event_timer.hpp"

namespace dm {

/// Writes an event's start and end into two texts whenever it is enabled. An empty date leaves its text alone.
class Qor_EventDateParser : public Component {
public:
    struct Dates {
        std::string startDateTime, endDateTime;
    };

    explicit Qor_EventDateParser(std::function<Dates()> source) : ParseStartAndEndDates(std::move(source)) {}
    /// The bounds of the schedule's current window.
    explicit Qor_EventDateParser(Ref<Qor_WeekMonthlyEventTimer> timeScript)
        : Qor_EventDateParser([timeScript] {
              return Dates{
                  timeScript->GetEventStartDateTime().ToString(), timeScript->GetEventEndDateTime().ToString()};
          }) {}

    Ref<Text> targetStartDateText, targetEndDateText;

    void OnEnable() override {
        const auto [start, end] = ParseStartAndEndDates();
        if (!start.empty()) targetStartDateText->SetText(start);
        if (!end.empty()) targetEndDateText->SetText(end);
    }

private:
    std::function<Dates()> ParseStartAndEndDates;
};

}  // namespace dm
