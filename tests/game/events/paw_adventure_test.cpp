/*
 * Exercises the paw adventure's thinning field of rivals, its one-day run, the break that follows
 * a lapsed run and the timer text of its panel. The tests that need a run store a level of at
 * least UnlockedAt first, since ClearData opens no run for a locked player, and then move the fake
 * clock by hand and read the event's state back.
 */
#include "game/events/solo/paw_adventure/paw_adventure.hpp"

#include <cstdlib>

#include "base/random.hpp"
#include "engine/assets/data.hpp"
#include "events_test.hpp"
#include "game/events/framework/data_manager.hpp"
#include "game/events/solo/paw_adventure/paw_adventure_panel.hpp"

namespace dm {
namespace {

class PawAdventureTest : public EventsTest {
protected:
    const Qor_PawAdventureData data = LoadData<Qor_PawAdventureData>("events/paw_adventure");
};

TEST_F(PawAdventureTest, TheFieldThinsOutAtEveryStepAndLeavesTheSharedGeneratorAlone) {
    // A copy, not a reference: one draw from each generator at the end differs if
    // GetTotalPlayersLeft took numbers from the shared one.
    Generator untouched = Random();
    for (int seed = 0; seed < 200; ++seed) {
        EXPECT_EQ(data.GetTotalPlayersLeft(seed, 0), 100);
        for (int step = 1; step <= data.totalLevelStreakToCompleteForWin; ++step)
            EXPECT_LT(data.GetTotalPlayersLeft(seed, step), data.GetTotalPlayersLeft(seed, step - 1)) << seed;
    }
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(PawAdventureTest, TheRunCountsDownFromADayInAnyZone) {
    SPrefs::SetInt(Qor_DBKeys::Level, data.UnlockedAt);
    auto& race = Spawn<Qor_PawAdventureEvent>(data);
    for (const char* zone : {"EAST-13", "WEST+11", "UTC0"}) {
        // In this notation the sign counts westward, so EAST-13 is thirteen hours ahead of UTC.
        // tzset makes the C library take up the new value.
        setenv("TZ", zone, 1);
        tzset();
        race.ClearData();
        clock.Advance(TimeSpan::FromMinutes(60));
        EXPECT_EQ(race.TimeLeft(), TimeSpan::FromMinutes(23 * 60)) << zone;
    }
}

TEST_F(PawAdventureTest, AnUnplayedRunThatLapsedWhileAwayIsFollowedByTheBreak) {
    SPrefs::SetInt(Qor_DBKeys::Level, data.UnlockedAt);
    auto& race = Spawn<Qor_PawAdventureEvent>(data);
    race.ClearData();
    const DateTime opened = race.eventStartDateTime();
    using enum FrozenQuestEventState;
    // The steps add up: 25:00 is an hour past the run's end, 25:29 is still in the break, and at
    // 25:31 the break is over.
    for (const auto& [minutes, state] :
        {std::pair{25 * 60, EVENT_FINISHED}, {29, EVENT_FINISHED}, {2, READY_TO_START_EVENT}}) {
        clock.Advance(TimeSpan::FromMinutes(minutes));
        race.InitializeBasicEvent();
        EXPECT_EQ(race.State(), state) << minutes;
    }
    EXPECT_GT(race.eventStartDateTime(), opened.AddHours(25));
}

TEST_F(PawAdventureTest, TheTimerShowsTheMatchWhileItRunsThenTheRestOfTheRunsWindow) {
    using Controller = Qor_PawAdventureController;
    Spawn<Qor_EventsDataManager>();
    auto& race = Spawn<Qor_PawAdventureEvent>(data);
    race.ClearData();
    EXPECT_EQ(Controller::TimerString(race), "Locked");
    SPrefs::SetInt(Qor_DBKeys::Level, data.UnlockedAt);
    race.ClearData();
    EXPECT_EQ(Controller::TimerString(race), "01:00:00:00");
    clock.Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(Controller::TimerString(race), "22:30:00");
    // The match has a day of its own, so the text jumps from 22:30:00 back to a full day. Losing
    // it half an hour later returns the text to the run's window, 24 hours less the 2 that have
    // passed.
    race.OnCheckForNewMatchMakingData();
    EXPECT_EQ(Controller::TimerString(race), "01:00:00:00");
    clock.Advance(TimeSpan::FromMinutes(30));
    race.OnLevelLose();
    EXPECT_EQ(Controller::TimerString(race), "22:00:00");
    race.OnCheckForEventFinished();
    EXPECT_EQ(Controller::TimerString(race), "22:00:00");
    clock.Advance(TimeSpan::FromHours(22));
    EXPECT_EQ(Controller::TimerString(race), "Finished");
}

}  // namespace
}  // namespace dm
