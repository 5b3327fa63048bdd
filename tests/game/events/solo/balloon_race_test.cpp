#include "game/events/solo/balloon_race/balloon_race.hpp"
#include "../events_test.hpp"
#include "game/core/db_keys.hpp"

namespace dm {
namespace {

using namespace Qor_DBKeys;

class BalloonRaceTest : public EventsTest {
protected:
    /// The race runs all week, as the home scene would start its schedule.
    void ScheduleRace() {
        auto entry = ParseJson<EventCalender_GoogleSheet>(R"({"StartDay": "Monday", "EndDay": "Sunday"})");
        entry.UnlockedAt = 10;
        Spawn<Qor_WeekMonthlyEventTimer>(std::string(CarRaceEvent), entry).CurrentMonthType = entry.CurrentMonthType();
        RunFrames();
    }
};

// A win counts while a race is stored and was opened in this interval, or while the event's own score is above 0.
TEST_F(BalloonRaceTest, AWinCountsForAnOpenedRaceOrWhileTheEventHoldsAScore) {
    const struct {
        const char* name;
        bool stored, opened;
        int eventScore;
        const char* readAt;
        int counted;
    } cases[] = {
        {"nothing", false, false, 0, "2026-03-02T11:00:00Z", 0},
        {"a race not opened", true, false, 0, "2026-03-02T11:00:00Z", 0},
        {"an opened race", true, true, 0, "2026-03-02T11:00:00Z", 1},
        {"a score without a race", false, false, 3, "2026-03-02T11:00:00Z", 1},
        {"a score of last week", false, false, 3, "2026-03-09T11:00:00Z", 0},
    };
    for (const auto& [name, stored, opened, eventScore, readAt, counted] : cases) {
        GoTo("2026-03-02T10:00:00Z");
        ScheduleRace();
        EventStore::DeleteEventKeys(CarRaceEvent, true, true);
        SPrefs::DeleteKey(CarRaceDataKey);
        SPrefs::SetInt(CarRaceScore, 0);
        if (stored) CarRaceUsersClass::ActivateCarRace();
        if (opened) EventStore::SetIsOpenOnce(CarRaceEvent);
        if (eventScore > 0) EventStore::AddScore(CarRaceEvent, eventScore);
        GoTo(readAt);
        ScheduleRace();

        CarRaceUsersClass::CountWin();
        EXPECT_EQ(SPrefs::GetInt(CarRaceScore), counted) << name;
    }
}

}  // namespace
}  // namespace dm
