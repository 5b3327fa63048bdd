// The day's and the week's boards: wins counted on the device, reaching the other players' boards live.

#include "journeys/meeting.hpp"
#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"

namespace dm {
namespace {

constexpr auto DailyScore = "DailyLeaderBoardScore", WeeklyScore = "WeeklyLeaderBoardScore";

void OpenBoards(Player& player) {
    player.Tap("Leaderboard/Leaderboard");
    player.WaitFor("Ends in");
}

class LeaderboardsJourney : public MeetingJourney {};

TEST_P(LeaderboardsJourney, TwoWinsOfOnePlayerLeadBothBoardsOfAnotherLive) {
    Player anna(Options()), bert(Options());
    StartSignedIn(anna, 12, Account("anna"));
    StartSignedIn(bert, 20, Account("bert"));
    OpenBoards(anna);
    anna.WaitFor("No wins yet. Win a level to lead the board!");

    WinLevel(bert);
    // While it shows, Bert's first win of the day puts him on Anna's board.
    anna.WaitFor("bert");
    WinLevel(bert);
    EXPECT_EQ(bert.Get(DailyScore), 2);
    EXPECT_EQ(bert.Get(WeeklyScore), 2);
    anna.WaitFor("2");
    EXPECT_FALSE(anna.Sees("No wins yet"));

    anna.Tap("Weekly");
    anna.WaitFor("bert");
    EXPECT_TRUE(anna.Sees("2"));
    anna.Tap("Local");
    anna.WaitFor("bert");
}

INSTANTIATE_TEST_SUITE_P(, LeaderboardsJourney, BothMeetings, NameOfMeeting);

TEST(LeaderboardsProfileJourney, TheBoardsLeadToTheOwnProfileOnceThePlayerIsSignedIn) {
    Player player;
    player.StartAtHome(12);
    OpenBoards(player);
    player.Tap("MyProfile");
    player.WaitFor("Login To Edit Your Profile !");
    EXPECT_FALSE(player.Sees("User ID:1"));

    SignIn(player, "anna");
    OpenBoards(player);
    player.Tap("MyProfile");
    player.WaitFor("User ID:1");
    EXPECT_TRUE(player.CanTap("ProfileViews")) << "the own profile, with its visitors";
}

TEST(LeaderboardCountersJourney, TheFirstWinAfterMidnightStartsTheDayAgainAndTheCountOutlivesARestart) {
    Player player;
    player.StartAtHome(12);
    WinLevel(player);
    WinLevel(player);
    EXPECT_EQ(player.Get(DailyScore), 2);
    // The driver starts on a Monday at 10:00; this is Tuesday, just after midnight.
    player.Skip(14 * 3600 + 60);
    WinLevel(player);
    EXPECT_EQ(player.Get(DailyScore), 1);
    EXPECT_EQ(player.Get(WeeklyScore), 3);
    player.Restart();
    EXPECT_EQ(player.Get(DailyScore), 1);
    WinLevel(player);
    EXPECT_EQ(player.Get(DailyScore), 2);
}

}  // namespace
}  // namespace dm
