/*
 * Loads the event calendar on the first lookup and keeps it for the whole run, so the references
 * handed out stay valid.
 */
#include "game/events/framework/schedule/calendar.hpp"

#include <map>

#include "engine/assets/data.hpp"

namespace dm {

const EventCalender_GoogleSheet& CalendarOf(const std::string& eventKey) {
    static const auto calendar = LoadData<std::map<std::string, EventCalender_GoogleSheet>>("events/calendar");
    const auto entry = calendar.find(eventKey);
    if (entry == calendar.end()) throw std::out_of_range("The event calendar has no entry for " + eventKey);
    return entry->second;
}

}  // namespace dm
