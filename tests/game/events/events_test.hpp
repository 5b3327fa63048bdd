#pragma once

#include "game/core/my_db.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/schedule/calendar.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "support/services_test.hpp"

namespace dm {

/// A player of level 20, on Monday 2 March 2026 at ten, and one event.
class EventsTest : public ServicesTest {
protected:
    static inline const std::string Key = "TestEvent";

    EventsTest() { SPrefs::SetInt(Qor_DBKeys::Level, 20); }

    void GoTo(const char* utc) { clock.Advance(*DateTime::Parse(utc) - clock.UtcNow()); }

    /// Starts the event's schedule, as the home scene would. `json` is its entry in the calendar.
    Qor_WeekMonthlyEventTimer& Schedule(const std::string& json) {
        auto entry = ParseJson<EventCalender_GoogleSheet>(json);
        entry.UnlockedAt = 10;
        auto& timer = Spawn<Qor_WeekMonthlyEventTimer>(Key, entry);
        timer.CurrentMonthType = entry.CurrentMonthType();
        RunFrames();
        return timer;
    }
};

}  // namespace dm
