#include "journeys/play.hpp"

namespace dm {
namespace {

using Json = Player::Json;

/// By the league's card on the Events page.
void OpenLeague(Player& anna) {
    Settle(anna);
    anna.Tap("Events");
    anna.WaitUntil("the card", [&] {
        if (anna.CanTap("Squad League Card")) return true;
        anna.Do("wheel", {{"at", {270, 600}}, {"notches", -1}});
        return false;
    });
    anna.Tap("Squad League Card");
    anna.Run(2);
}

/// Anna at level 37 on Friday, the league's first day, in a team of six whose others scored 14 this week; Salt Cellar
/// has 25, Honey Jar 4.
class SquadLeagueJourney : public testing::Test {
protected:
    SquadLeagueJourney() {
        anna.StartAtHome(37);
        anna.Restart(4 * Player::Day);
        anna.WaitForScene("LevelScene");
        anna.Open("squad_league_team");
    }

    /// Joins the league from its information, scores `levels` levels, and comes back once it is over.
    void PlayTheWeek(int levels) {
        OpenLeague(anna);
        anna.WaitFor("Win levels with your team and climb the league!");
        anna.Tap("League Play");
        anna.WaitFor("Your team's place");
        EXPECT_TRUE(anna.Sees("Salt Cellar"));
        anna.Tap("Close");
        anna.Tap("Home");
        for (int won = 1; won <= levels; ++won) {
            Settle(anna);
            WinLevel(anna);
            ASSERT_EQ(anna.Get("TeamTournamentScore"), won);
        }
        anna.Run(2);
        anna.Restart(3 * Player::Day);
        anna.WaitForScene("LevelScene");
    }

    Player anna;
};

TEST_F(SquadLeagueJourney, FivePointsInSecondPlaceClaimAThirdOfTheTeamsNinetyAndEndTheLeague) {
    PlayTheWeek(5);
    Settle(anna);
    const int coins = anna.Coins();
    OpenLeague(anna);
    anna.WaitFor("Your team's place");
    EXPECT_TRUE(anna.Sees("90"));
    anna.Tap("Claim");
    anna.WaitFor("Take Your Reward!");
    EXPECT_EQ(anna.Coins(), coins + 3);
    anna.Tap("Tap to claim");
    anna.Run(3);
    EXPECT_TRUE(anna.Get("TeamTournamentDataKey").is_null());
    EXPECT_EQ(anna.Coins(), coins + 3);
}

TEST_F(SquadLeagueJourney, AKillWhileTheChestShowsPaysTheShareOnce) {
    PlayTheWeek(5);
    Settle(anna);
    const int coins = anna.Coins();
    OpenLeague(anna);
    anna.Tap("Claim");
    anna.WaitFor("Take Your Reward!");
    anna.KillAndRestart();
    anna.WaitForScene("LevelScene");
    EXPECT_EQ(anna.Coins(), coins + 3);
    OpenLeague(anna);
    anna.WaitFor("This league is over.");
    EXPECT_EQ(anna.Coins(), coins + 3);
}

TEST_F(SquadLeagueJourney, FourPointsEarnNoShareAndTheLeagueSaysItIsFinished) {
    PlayTheWeek(4);
    Settle(anna);
    const int coins = anna.Coins();
    OpenLeague(anna);
    anna.WaitFor("This league is over.");
    EXPECT_TRUE(anna.Sees("Finished"));
    anna.Tap("League Play");
    anna.Run(1);
    EXPECT_FALSE(anna.Sees("Please join the team!"));
    EXPECT_EQ(anna.Coins(), coins);
}

/// Anna, in no team on the league's first day, takes the fullest team that the league's information proposes, and
/// then plays in it.
TEST(SquadLeagueRandomTeamJourney, ATeamlessPlayerJoinsTheProposedTeamFromTheInformationAndThenSeesHerTeamsPlace) {
    Player anna;
    anna.StartAtHome(37);
    anna.Restart(4 * Player::Day);
    anna.WaitForScene("LevelScene");
    anna.Open("squad_league_teamless");
    OpenLeague(anna);
    anna.WaitFor("Random Team");
    anna.Tap("Random Team");
    anna.WaitFor("Join");
    anna.Tap("JoinThisTeam");
    const auto team = [&] { return anna.Do("record", {{"user", "me"}})["fields"].value("TeamID", ""); };
    anna.WaitUntil("her new team", [&] { return !team().empty(); });
    anna.Run(2);
    while (anna.CanTap("Close")) anna.Tap("Close");

    OpenLeague(anna);
    if (anna.CanTap("League Play")) anna.Tap("League Play");
    anna.WaitFor("Your team's place");
    EXPECT_FALSE(anna.Sees("Random Team")) << "she has a team now";
}

}  // namespace
}  // namespace dm
