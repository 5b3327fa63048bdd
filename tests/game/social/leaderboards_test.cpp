/*
 * Checks how level wins turn into daily and weekly scores, and how the boards rank the players'
 * records, on a clock that the tests move by hand. A win is raised as the game's own event; the
 * counters write the score and the start of its period to the preferences, where the tests read
 * them back. The boards work on user records instead, which the tests put before they go online
 * and build a board. The counters must be installed and have run before the first win, which the
 * fixture sees to.
 */
#include "game/core/db_keys.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/prefs.hpp"
#include "game/core/week.hpp"
#include "game/social/leaderboards/install.hpp"
#include "game/social/leaderboards/leaderboard_counter.hpp"
#include "game/social/leaderboards/period_board.hpp"
#include "game/teams/online_test.hpp"

namespace dm {
namespace {

namespace Keys = Qor_DBKeys;
using testing::ElementsAre;

// The clock starts on Monday 2 March 2026 at 10:00.
class Leaderboards : public OnlineTest {
protected:
    void SetUp() override {
        InstallLeaderboardCounters(Spawn(View("Lasting")));
        Run();
    }

    // Raises the event alone, with no level played. The frame after it gives the counters their
    // turn before a test reads the preferences.
    void Win() {
        Qor_GameDelegates::RaiseOnLevelWin();
        Run();
    }
    // Turns a moment into the step the clock needs to reach it. The frame that follows lets the
    // counters see the new time before the next win is raised.
    void SetTime(DateTime when) {
        clock.Advance(when - clock.UtcNow());
        Run();
    }
    // Reads the stored score rather than a field of the counter, so a test sees what was written
    // to the device.
    static int Daily() { return SPrefs::GetInt(Keys::DailyLeaderBoardScore); }
    static int Weekly() { return SPrefs::GetInt(Keys::WeeklyLeaderBoardScore); }
    static std::string DailyDate() { return SPrefs::GetString(Keys::DailyLeaderBoardDate); }
    static Qor_LeaderboardCounter& Counter(BoardPeriod period) { return *Qor_LeaderboardCounter::Instance(period); }

    /// A player who has won `wins` levels on `day` and in this week.
    void PutWinner(
        const std::string& id, int wins, DateTime day, std::string country = Qor_GameUtilities::GetCurrentCountry()) {
        // Connects when the id has no path yet, so winners can be put before the test goes online.
        if (!Paths::GetLBUserData(id)) Connect();
        // The daily date follows `day`, but the weekly one is taken from the clock. A winner of
        // Sunday 1 March is thus off Monday's daily board and still counts in the week that starts
        // on 2 March.
        PutUser(id, {{"DailyLeaderBoardDate", day.Date().ticks}, {"DailyLeaderBoardScore", wins},
                        {"WeeklyLeaderBoardDate", Qor_DateTimeExtensions::StartOfWeek(clock.UtcNow()).ticks},
                        {"WeeklyLeaderBoardScore", wins}, {"Country", std::move(country)}});
    }
    static std::vector<std::string> Ids(const PeriodBoardRows& rows) {
        std::vector<std::string> ids;
        for (const UserRecord& user : rows.Rows()) ids.push_back(user->ID);
        return ids;
    }
};

TEST_F(Leaderboards, WinsCountInTheirDayAndWeekAndANewPeriodStartsAgainAtOne) {
    Win();
    Win();
    EXPECT_EQ(Daily(), 2);
    EXPECT_EQ(Weekly(), 2);

    // One second into Tuesday: the day starts again at 1, while the week goes on from 2 to 3.
    SetTime(DateTime::From(2026, 3, 3, 0, 0, 1));
    Win();
    EXPECT_EQ(Daily(), 1);
    // The stored date is the midnight that began the day, as ticks in decimal text; the extra
    // second is not in it.
    EXPECT_EQ(DailyDate(), std::to_string(DateTime::From(2026, 3, 3).ticks));
    EXPECT_EQ(Weekly(), 3);

    // Sunday's last minute still belongs to the week that began on Monday; Monday's first starts the next.
    SetTime(DateTime::From(2026, 3, 8, 23, 59));
    Win();
    EXPECT_EQ(Weekly(), 4);
    SetTime(DateTime::From(2026, 3, 9));
    Win();
    EXPECT_EQ(Weekly(), 1);
    EXPECT_EQ(SPrefs::GetString(Keys::WeeklyLeaderBoardDate), std::to_string(DateTime::From(2026, 3, 9).ticks));
}

TEST_F(Leaderboards, ADamagedStoredDayIsLoggedAndCountedAsANewOne) {
    SPrefs::SetString(Keys::DailyLeaderBoardDate, "yesterday");
    SPrefs::SetInt(Keys::DailyLeaderBoardScore, 7);
    // The unreadable date counts as another day, so the stored 7 is dropped and the score is 1,
    // not 8.
    Win();
    ExpectError("cannot be read: yesterday");
    EXPECT_EQ(Daily(), 1);
    EXPECT_EQ(DailyDate(), std::to_string(DateTime::From(2026, 3, 2).ticks));
}

TEST_F(Leaderboards, ASecondCounterOfAPeriodRemovesItselfAndCountsNothing) {
    // Puts a second daily counter beside the installed one. Had both heard the win, the score
    // would be 2.
    Spawn(View("Again").With<Qor_DailyLeaderboardHandler>());
    Run();
    Win();
    EXPECT_EQ(Daily(), 1);
    EXPECT_EQ(World::Get().Root().Find("Again"), nullptr);
}

TEST_F(Leaderboards, TheCountdownReadsAsTheBoardsShowIt) {
    // Two units are shown down to the minutes, then seconds alone. One second left gives no text,
    // and zero gives the closing word.
    const std::pair<TimeSpan, std::string> texts[] = {
        {TimeSpan::FromDays(3) + TimeSpan::FromHours(4), "03d 04h"},
        {TimeSpan::FromHours(12) + TimeSpan::FromMinutes(30), "12h 30m"},
        {TimeSpan::FromMinutes(4) + TimeSpan::FromSeconds(5), "04m 05s"},
        {TimeSpan::FromSeconds(45), "45 sec"},
        {TimeSpan::FromSeconds(1), ""},
        {TimeSpan::FromSeconds(0), "Finished"},
    };
    for (const auto& [remaining, text] : texts) EXPECT_EQ(PeriodCountdownText(remaining), text);
    // Sunday is the last day of its week, so it goes back six days; a Monday goes back to its own
    // midnight.
    EXPECT_EQ(Qor_DateTimeExtensions::StartOfWeek(DateTime::From(2026, 3, 8, 13)), DateTime::From(2026, 3, 2));
    EXPECT_EQ(Qor_DateTimeExtensions::StartOfWeek(DateTime::From(2026, 3, 2, 13)), DateTime::From(2026, 3, 2));
}

TEST_F(Leaderboards, ThePeriodEndsOnceWhenItsStartHasChangedAndListenersHearTheTextAtOnce) {
    // At 10:00 the day has 14 hours left. A little over a second later the text has dropped to 13h
    // 59m, which the new listener must get on joining.
    Run(1.1f);
    std::vector<std::string> heard;
    int ends = 0;
    Object owner;
    Qor_LeaderboardCounter& daily = Counter(BoardPeriod::Daily);
    daily.AddTimer(owner, [&](const std::string& text) { heard.push_back(text); });
    EXPECT_THAT(heard, ElementsAre("13h 59m"));
    daily.AddEndAction(owner, [&] { ++ends; });

    SetTime(DateTime::From(2026, 3, 2, 23, 59, 57));
    // Midnight is three seconds off: after 2.5 nothing has ended, and two more cross it.
    Run(2.5f);
    EXPECT_EQ(ends, 0);
    Run(2);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(heard, testing::Contains("Finished"));
    // Time goes on in the new day, where the end must not be raised again and the countdown starts
    // over below 24 hours.
    Run(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(daily.TimerString.substr(0, 3), "23h");
}

TEST_F(Leaderboards, ABoardRanksThisPeriodsPlayersAndFollowsOnlyTheirChanges) {
    const DateTime today = clock.UtcNow();
    PutWinner("2", 3, today);
    PutWinner("3", 5, today);
    PutWinner("4", 3, today, "elsewhere");
    PutWinner("5", 9, today.AddDays(-1));
    GoOnline();
    PeriodBoardRows world(BoardPeriod::Daily, false), local(BoardPeriod::Daily, true);
    world.Show();
    local.Show();
    // Equal scores keep the cache's order; yesterday's winner is not on today's board.
    EXPECT_THAT(Ids(world), ElementsAre("3", "2", "4"));
    EXPECT_THAT(Ids(local), ElementsAre("3", "2"));

    // A score of an earlier day changes nothing; today's first win of a player puts him on the board.
    ASSERT_TRUE(Qor_AllUsers::GetUserDetail("5"));
    // Works on a copy, so the cached record keeps its old score and date while the board is handed
    // the change.
    auto late = std::make_shared<Qor_LBUserDetail>(*Qor_AllUsers::GetUserDetail("5"));
    late->DailyLeaderBoardScore = 20;
    world.Take(late);
    EXPECT_THAT(Ids(world), ElementsAre("3", "2", "4"));
    late->DailyLeaderBoardDate = today.Date().ticks;
    world.Take(late);
    EXPECT_THAT(Ids(world), ElementsAre("5", "3", "2", "4"));
    // A player of another country stays off the local board, and one whose record has gone leaves both.
    local.Take(Qor_AllUsers::GetUserDetail("4"));
    EXPECT_THAT(Ids(local), ElementsAre("3", "2"));
    world.Remove(Qor_AllUsers::GetUserDetail("3"));
    EXPECT_THAT(Ids(world), ElementsAre("5", "2", "4"));
    EXPECT_EQ(world.State(), LiveState::Ready);
}

TEST_F(Leaderboards, AFullBoardTakesABetterPlayerInPlaceOfItsLast) {
    const DateTime today = clock.UtcNow();
    // The scores fall from 100 for p0 to 41 for p59, so the 50 rows end with p49 at 51.
    for (int i = 0; i < 60; ++i) PutWinner("p" + std::to_string(i), 100 - i, today);
    GoOnline();
    Run(1);
    PeriodBoardRows board(BoardPeriod::Weekly, false);
    board.Show();
    ASSERT_EQ(board.Count(), 50);
    EXPECT_EQ(board.Rows().back()->ID, "p49");
    auto better = std::make_shared<Qor_LBUserDetail>(*Qor_AllUsers::GetUserDetail("p55"));
    // With 75, p55 ties with p25, who stands at index 25, and so lands at 26. The extra row pushes
    // p49 out, which leaves p48 last.
    better->WeeklyLeaderBoardScore = 75;
    board.Take(better);
    EXPECT_EQ(board.Count(), 50);
    // Behind the one who had that score first.
    EXPECT_EQ(board.At(26)->ID, "p55");
    EXPECT_EQ(board.Rows().back()->ID, "p48");
}

TEST_F(Leaderboards, ABoardBuiltAgainAtTheEndOfThePeriodShowsItsRowsOrSaysItIsEmpty) {
    PutWinner("2", 3, clock.UtcNow());
    GoOnline();
    PeriodBoardRows board(BoardPeriod::Daily, false);
    board.Show();
    board.Build();
    EXPECT_EQ(board.State(), LiveState::Ready);
    SetTime(DateTime::From(2026, 3, 3, 0, 0, 1));
    // The clock has passed midnight and the one winner's date is still 2 March, so the rebuilt
    // board has nobody to show.
    board.Build();
    EXPECT_EQ(board.State(), LiveState::Empty);
    board.Hide();
    EXPECT_EQ(board.Count(), 0);
}

}  // namespace
}  // namespace dm
