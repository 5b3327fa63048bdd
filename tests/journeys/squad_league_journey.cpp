#include "journeys/play.hpp"

namespace dm {
namespace {

using Json = Player::Json;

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

    /// Closes what the home page brings up, until nothing more comes.
    void Settle() {
        for (int quiet = 0, check = 0; quiet < 3 && check < 30; ++check) {
            anna.Run(2);
            const bool popup = anna.CanTap("Tap to claim") || anna.CanTap("Close");
            quiet = popup ? 0 : quiet + 1;
            if (anna.CanTap("Tap to claim"))
                anna.Tap("Tap to claim");
            else if (popup)
                anna.Tap("Close");
        }
    }

    /// By the league's card on the Events page.
    void OpenLeague() {
        Settle();
        anna.Tap("Events");
        anna.WaitUntil("the card", [&] {
            if (anna.CanTap("Squad League Card")) return true;
            anna.Do("wheel", {{"at", {270, 600}}, {"notches", -1}});
            return false;
        });
        anna.Tap("Squad League Card");
        anna.Run(2);
    }

    /// Joins the league from its information, scores `levels` levels, and comes back once it is over.
    void PlayTheWeek(int levels) {
        OpenLeague();
        anna.WaitFor("Win levels with your team and climb the league!");
        anna.Tap("League Play");
        anna.WaitFor("Your team's place");
        EXPECT_TRUE(anna.Sees("Salt Cellar"));
        anna.Tap("Close");
        anna.Tap("Home");
        for (int won = 1; won <= levels; ++won) {
            Settle();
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
    Settle();
    const int coins = anna.Coins();
    OpenLeague();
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
    Settle();
    const int coins = anna.Coins();
    OpenLeague();
    anna.Tap("Claim");
    anna.WaitFor("Take Your Reward!");
    anna.KillAndRestart();
    anna.WaitForScene("LevelScene");
    EXPECT_EQ(anna.Coins(), coins + 3);
    OpenLeague();
    anna.WaitFor("This league is over.");
    EXPECT_EQ(anna.Coins(), coins + 3);
}

TEST_F(SquadLeagueJourney, FourPointsEarnNoShareAndTheLeagueSaysItIsFinished) {
    PlayTheWeek(4);
    Settle();
    const int coins = anna.Coins();
    OpenLeague();
    anna.WaitFor("This league is over.");
    EXPECT_TRUE(anna.Sees("Finished"));
    anna.Tap("League Play");
    anna.Run(1);
    EXPECT_FALSE(anna.Sees("Please join the team!"));
    EXPECT_EQ(anna.Coins(), coins);
}

}  // namespace
}  // namespace dm
