#include "journeys/play.hpp"

namespace dm {

TEST(MapJourney, WelcomeBackPaysTheLongestTierOnce) {
    Player player;
    player.StartAtHome();
    const int before = player.Coins();

    player.Restart(3 * Player::Day);
    player.WaitFor("Welcome Back!");
    player.KillAndRestart();
    player.WaitForScene("LevelScene");
    player.Run(2);
    EXPECT_FALSE(player.Sees("Welcome Back!"));
    EXPECT_EQ(player.Coins(), before + 100);
}

TEST(MapJourney, AnUpdatePaysOnceAndBackAsksBeforeLeaving) {
    Player player;
    player.Set("lastGameVersion", "0.9");
    player.StartAtHome();
    const int before = player.Coins();
    player.Tap("Claim Now");
    player.Tap("Tap to claim");
    player.Restart();
    player.WaitForScene("LevelScene");
    player.Run(2);
    EXPECT_FALSE(player.Sees("Claim Now"));
    EXPECT_EQ(player.Coins(), before + 150);

    player.Back();
    player.Tap("Stay");
    player.Run(1);
    player.Back();
    player.WaitFor("exit the game");
}

TEST(MapJourney, TheLevelListRefusesUnlocksAndReplays) {
    Player player;
    player.StartAtHome(4);
    player.Run(6);
    player.Tap("Area");
    player.Tap("LevelData_7/Play");
    player.WaitFor("Complete previous level first!");

    player.Tap("Unlock");
    player.WatchAd();
    player.Run(1);
    EXPECT_EQ(player.Get("CurrentLevelActiveNo"), 5);

    player.Tap("LevelData_3/Play");
    player.WaitForScene("Gameplay");
    player.WaitFor("Level 3");
    player.Run(3);
    FindAll(player);
    player.Tap("Continue");
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Get("CurrentLevelActiveNo"), 5);
}

}  // namespace dm
