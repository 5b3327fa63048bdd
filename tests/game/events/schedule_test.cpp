/*
 * Drives the event timers with a settable clock and compares their text, state and callbacks with
 * dates worked out by hand. A test sets the time with GoTo or lets it pass with Run, and builds a
 * timer from one of the JSON schedules below or from a duration. Scores, claims and records go
 * through EventStore under the fixture's Key, whose current schedule decides how long they last.
 * That is why the tests schedule the event before they touch its stored data.
 */
#include <cstdlib>

#include "events_test.hpp"
#include "game/events/framework/basic_event.hpp"
#include "game/events/framework/event_resources.hpp"
#include "game/events/framework/timers/base_timer.hpp"
#include "game/events/framework/timers/button_timer.hpp"
#include "game/events/framework/timers/online_event_timer.hpp"
#include "game/events/solo/star_rush/star_rush_panel.hpp"
#include "game/ui/install.hpp"
#include "game/ui/toast/toast.hpp"
#include "support/error_watch.hpp"

namespace dm {
namespace {

// Both named days belong to the event, so it runs from Friday 00:00 to Monday 00:00, 72 hours in
// all.
constexpr auto Weekend = R"({"StartDay": "Friday", "EndDay": "Sunday"})";
constexpr auto WholeWeek = R"({"StartDay": "Monday", "EndDay": "Sunday"})";
constexpr auto Midweek = R"({"StartDay": "Tuesday", "EndDay": "Thursday"})";
// The end follows the length of the month: at noon on 28 February 12 hours are left in 2026, but
// 36 in the leap year 2028.
constexpr auto LateMonth = R"({"timerType": "Monthly", "StartDate": 20, "IsMonthEndDate": true})";
// The seven-day window repeats within the month, and the last one is cut at the month's end. On 10
// March the countdown runs to the 15th, and on 29 April to 1 May.
constexpr auto Rolling = R"({"timerType": "Monthly", "StartDate": 1, "EndDate": 7, "IsResetInCurrentInterval": true})";
constexpr auto Sundays = R"({"timerType": "Specific", "SpecificDays": ["Sunday"]})";
// Active on the first of a month, and on the 29th only in a month of 29 days: 29 February 2028
// counts and 29 March 2028 does not.
constexpr auto LeapDay = R"({"timerType": "SingleDay", "DateList": [1],
    "_ActiveMonthDate_SingleDayList": [{"activeMonths": "_29Days", "DateIntervalList": [29]}]})";
// The second range is cut in a short month: on 27 February 2026 two days are left, up to 1 March.
constexpr auto Ranges =
    R"({"timerType": "MoreThanOneDay", "DateIntervalList": [{"first": 1, "last": 5}, {"first": 27, "last": 31}]})";

void SetZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

TEST_F(EventsTest, EachTimerTypeHasTheRightStateAndCountdownInAnyZone) {
    const struct {
        const char *schedule, *now, *text;
    } cases[] = {
        {Weekend, "2026-03-05T23:59:00Z", "Finished"},
        {Weekend, "2026-03-06T00:00:00Z", "03d 00h"},
        {Weekend, "2026-03-08T22:30:00Z", "01h 30m"},
        {Weekend, "2026-03-09T00:00:00Z", "Finished"},
        {Midweek, "2026-12-31T23:58:30Z", "01m 30s"},
        {Midweek, "2027-01-01T00:00:00Z", "Finished"},
        {WholeWeek, "2026-12-31T12:00:00Z", "03d 12h"},
        {LateMonth, "2026-02-19T12:00:00Z", "Finished"},
        {LateMonth, "2026-02-28T12:00:00Z", "12h 00m"},
        {LateMonth, "2028-02-28T12:00:00Z", "01d 12h"},
        {LateMonth, "2026-12-31T23:59:50Z", "10s"},
        {Rolling, "2026-03-10T00:00:00Z", "05d 00h"},
        {Rolling, "2026-04-29T06:00:00Z", "01d 18h"},
        {Sundays, "2026-03-08T00:00:00Z", "01d 00h"},
        {Sundays, "2026-03-09T00:30:00Z", "Finished"},
        {LeapDay, "2028-02-29T18:00:00Z", "06h 00m"},
        {LeapDay, "2028-03-29T18:00:00Z", "Finished"},
        {LeapDay, "2027-01-01T01:00:00Z", "23h 00m"},
        {Ranges, "2026-02-27T00:00:00Z", "02d 00h"},
        {Ranges, "2026-03-06T00:00:00Z", "Finished"},
        {R"({"timerType": "None"})", "2026-03-06T00:00:00Z", ""},
    };
    // The expected texts are the same in each zone, because the schedules count in UTC. With one
    // zone 13 hours ahead and another 11 behind, a use of local dates would land on the wrong day.
    for (const char* zone : {"EAST-13", "WEST+11", "UTC0"}) {
        SetZone(zone);
        for (const auto& [schedule, now, text] : cases) {
            SCOPED_TRACE(Format("{0} at {1} in {2}", schedule, now, zone));
            GoTo(now);
            auto& timer = Schedule(schedule);
            // The schedule of type None has an empty text and still counts as running, so only
            // "Finished" means that it is over.
            const bool runs = std::string_view(text) != "Finished";
            EXPECT_EQ(timer.TimerString, text);
            EXPECT_EQ(timer.IsEventActiveAndUnlocked(), runs);
            EXPECT_EQ(ParseJson<EventCalender_GoogleSheet>(schedule).IsActive(), runs);

            // The cases share one Key, so what the case before stored has to go first. The two
            // additions then read as 5 in a running event and as 0 in a finished one.
            EventStore::DeleteEventKeys(Key, true, true);
            EventStore::AddScore(Key, 2);
            EventStore::AddScore(Key, 3);
            if (timer.timerType != TimerType::None) EXPECT_EQ(EventStore::GetScore(Key), runs ? 5 : 0);
            // Destroyed at once, so that the next case's timer is the only one that serves the
            // Key.
            timer.GetNode().DestroyNow();
        }
    }
}

TEST_F(EventsTest, RariZivaThatIsOverSaysWhetherItComesBackNextWeekOrNextMonth) {
    View shared("Shared");
    InstallSharedUi(shared.GetNode());
    Show(std::move(shared));
    auto& league = Spawn<Qor_StarRushPlayAreaPopup>();
    // Both schedules are closed at the time the test starts with, so the kind of schedule alone
    // chooses between week and month.
    for (const auto& [schedule, text] : {std::pair(Midweek, "Rari Ziva has been finished, Please wait for next week"),
             {LateMonth, "Rari Zivahas been finished, Please wait for next month."}}) {
        auto& timer = Schedule(schedule);
        timer.title = "Rari Ziva";
        league.timeScript = timer;
        league.UnlockedBtnClick();
        EXPECT_EQ(Qor_ToastMessageController::THIS->toastMessage->message->GetText(), text);
        timer.GetNode().DestroyNow();
    }
}

TEST_F(EventsTest, AScoreLastsForItsIntervalAndNoLonger) {
    // A score belongs to one window, not to a date pattern. It is gone in the next week, in the
    // month's other range, in the same range a month later and on the same date a year later.
    const struct {
        const char *schedule, *scored, *read;
        int score;
    } cases[] = {
        {WholeWeek, "2026-03-02T00:00:00Z", "2026-03-08T23:00:00Z", 4},
        {WholeWeek, "2026-03-08T12:00:00Z", "2026-03-09T00:00:00Z", 0},
        {Ranges, "2026-03-02T12:00:00Z", "2026-03-05T12:00:00Z", 4},
        {Ranges, "2026-03-02T12:00:00Z", "2026-03-28T12:00:00Z", 0},
        {Ranges, "2026-03-02T12:00:00Z", "2026-04-02T12:00:00Z", 0},
        {Rolling, "2026-03-07T12:00:00Z", "2026-03-08T12:00:00Z", 0},
        {LateMonth, "2026-03-21T12:00:00Z", "2027-03-21T12:00:00Z", 0},
    };
    for (const auto& [schedule, scored, read, score] : cases) {
        GoTo(scored);
        Schedule(schedule);
        EventStore::DeleteEventKeys(Key, true, true);
        EventStore::AddScore(Key, 4);
        EventStore::SetIsOpenOnce(Key);
        GoTo(read);
        // Scheduled again after the jump, so that the store compares the score with the interval
        // of the reading time.
        Schedule(schedule);
        EXPECT_EQ(EventStore::GetScore(Key), score) << scored << " to " << read;
        EXPECT_EQ(EventStore::CheckIsOpenOnce(Key), score > 0) << scored << " to " << read;
    }
}

TEST_F(EventsTest, ALockedEventAndADamagedRecordLoseTheirData) {
    auto& timer = Schedule(WholeWeek);
    EventStore::SetRecordText(Key, "{oops");
    // Reading a record that cannot be parsed also removes it, which the next line confirms.
    EXPECT_FALSE(EventStore::GetRecord<DayRange>(Key));
    EXPECT_FALSE(EventStore::HasRecord(Key));

    EventStore::SetRecord(Key, DayRange{1, 2});
    EventStore::SetClaimedValue(Key, 4, 2);
    EXPECT_EQ(EventStore::GetRecord<DayRange>(Key)->last, 2);
    // Level 9 is too low for this timer, so the next check locks the event and wipes its record
    // and claims.
    SPrefs::SetInt(Qor_DBKeys::Level, 9);
    timer.CheckEventIsActiveNew();
    EXPECT_EQ(timer.TimerString, "Locked");
    EXPECT_FALSE(EventStore::HasRecord(Key));
    EXPECT_EQ(EventStore::GetClaimedValue(Key, 4), 0);
    // Although the claimed value reads 0, the reward counts as claimed, so a locked event offers
    // none.
    EXPECT_TRUE(EventStore::CheckAlreadyClaimedRewards(Key, 4));
}

TEST_F(EventsTest, ACountdownRunsToItsEndAfterTheScheduleWasDisabled) {
    // Six seconds before the weekend ends. The eight seconds run below pass the end with two to
    // spare, and a second countdown left by the restart would finish twice.
    GoTo("2026-03-08T23:59:54Z");
    auto& timer = Schedule(Weekend);
    int finishes = 0;
    timer.OnEventFinishedCallBack.Add(timer, [&] { ++finishes; });
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    timer.CheckEventIsActiveNew();
    Run(8);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(timer.IsEventIsActive);
}

/// Counts the times that its schedule says the screens that carry it are ready.
struct LoadedScreens : Component, Qor_IReourceLoadableEvent {
    int loads = 0;
    void OnLoadEventComplete(Qor_WeekMonthlyEventTimer&) override { ++loads; }
};

TEST_F(EventsTest, AnEventsScreensAreBuiltOnceItCanBeOpenedAndTakeOverItsButton) {
    int taps = 0;
    // The loader calls this only when it builds the screens, so taps must outlive it.
    auto& loader = Spawn<Qor_EventResourceLoader>([&] {
        View screens("Screens");
        screens.Add<Qor_EventResource>().UnlockButtonClickEvent = [&] { ++taps; };
        return screens.Children(View("Popup").With<LoadedScreens>());
    });
    auto& timer = Spawn<Qor_WeekMonthlyEventTimer>(Key, ParseJson<EventCalender_GoogleSheet>(WholeWeek));
    timer.UnlockedAt = 21;
    timer.UnlockedButton = Spawn(View("Unlocked"));
    timer.eventResourceLoader = loader;
    RunFrames(3);
    // The stored level is still below 21, so nothing may be built yet.
    EXPECT_FALSE(loader.AreResourcesLoaded());

    SPrefs::SetInt(Qor_DBKeys::Level, 21);
    timer.CheckEventIsActiveNew();
    RunFrames(3);
    ASSERT_TRUE(loader.AreResourcesLoaded());
    // This reference is used again after the second check, which holds only because the loader
    // keeps the screens it has built.
    const auto& screens = *loader.GetNode().GetInChildren<LoadedScreens>();
    EXPECT_EQ(screens.loads, 1);
    timer.UnlockedBtnClick();
    EXPECT_EQ(taps, 1);

    timer.CheckEventIsActiveNew();
    RunFrames(3);
    // A repeated check reports the screens ready again but builds no second set.
    EXPECT_EQ(screens.loads, 2);
    EXPECT_EQ(loader.GetNode().GetAllInChildren<LoadedScreens>().size(), 1u);
}

TEST_F(EventsTest, TheOnlineTickerCountsDaysUntilTheLastAndThenShowsAClock) {
    // Hours are rounded up while days remain: from 29 March 10:30 to 1 April is 2 days 13.5 hours,
    // shown as 2d 14h. The last day shows hours, minutes and seconds, and the last hour drops the
    // hours.
    const std::array<const char*, 3> cases[] = {
        {LateMonth, "2026-03-29T10:30:00Z", "2d 14h"},
        {LateMonth, "2026-03-31T10:30:00Z", "13:30:00"},
        {Weekend, "2026-03-06T23:10:00Z", "2d 01h"},
        {Weekend, "2026-03-08T23:10:00Z", "50:00"},
        {Midweek, "2026-03-08T23:10:00Z", "Finished"},
    };
    for (const auto& [schedule, now, text] : cases) {
        GoTo(now);
        auto& timer = Schedule(schedule);
        EXPECT_EQ(Qor_OnlineEventTimer(timer, timer, {}).TimerString, text) << now;
    }
}

TEST_F(EventsTest, ABaseTimerEndsASecondAfterZeroAndMayBeDestroyedByItsCallback) {
    auto& host = Spawn<Component>();
    auto timer =
        std::make_unique<Qor_BaseTimer>(host, TimeSpan::FromSeconds(3), TimerTextStringType::DIGITAL_TEXT_FORMAT);
    std::vector<std::string> ticks;
    timer->RegisterTimerCall(host, [&](const std::string& text) { ticks.push_back(text); });
    // The callback destroys the timer that is calling it, so the timer must not use its own
    // members after the call.
    timer->RegisterTimerOverCall(host, [&] { timer.reset(); });
    // Ticks come at 1, 2 and 3 seconds. The end comes with a fourth at 4 seconds, so that zero
    // shows for a second.
    Run(3.5f);
    EXPECT_EQ(ticks, (std::vector<std::string>{"00m 02s", "00m 01s", "00m 00s"}));
    EXPECT_TRUE(timer);
    Run(1);
    EXPECT_FALSE(timer);
}

TEST_F(EventsTest, AButtonTimerFollowsTheStoreAndDistrustsAFarTarget) {
    auto& timer = Spawn<Qor_EventButtonTimer>(TimerKeys::SaleOffer);
    int completions = 0;
    timer.ActionToDoOnComplete = [&] { ++completions; };
    timer.showHMS = true;
    // The amount is in minutes, 25 hours here, and half a second later the text has dropped to
    // 24:59:59.
    Qor_MyDB::AddInTimer("SaleOffer", 25 * 60, true);
    Run(0.5f);
    EXPECT_EQ(timer.displayTimeString, "24:59:59");
    // One second past the target, which completes the timer once and removes its key.
    GoTo("2026-03-03T11:00:01Z");
    Run();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(SPrefs::HasKey("SaleOffer"));

    timer.AddInExistingTimer(0, 0, 0, 49);
    EXPECT_FALSE(timer.IsTimerExpired());
    // The amounts add up: 49 ahead is still believed, but 51 is too far, and the timer counts as
    // expired and is cleared.
    timer.AddInExistingTimer(0, 0, 0, 2);
    EXPECT_TRUE(timer.IsTimerExpired());
    EXPECT_TRUE(timer.IsTimerNull());

    // A target written as text runs as one that the store set; one that cannot be read is dropped.
    timer.SaveInPlayerPrefab("03/03/2026 12:00:01");
    EXPECT_EQ(timer.GetFromPlayerPrefab(), "03/03/2026 12:00:01");
    timer.RunTimer();
    Run(0.5f);
    EXPECT_EQ(timer.displayTimeString, "00:59:59");
    timer.SaveInPlayerPrefab("soon");
    ErrorWatch errors;
    timer.RunTimer();
    errors.ExpectError("Can't Read Stored Targeted Time for : SaleOffer , Stored Time : soon !");
    EXPECT_EQ(timer.GetFromPlayerPrefab(), "");
}

}  // namespace
}  // namespace dm
