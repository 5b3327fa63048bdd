#include "journeys/player.hpp"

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

TEST(MapJourney, GarbageUnderEveryKeyDoesNotStopTheStart) {
    Player player;
    player.StartAtHome();
    player.Run(3);
    const Player::Json keys = player.Do("keys")["keys"];
    for (const Player::Json& garbage : {Player::Json("{garbage"), Player::Json(-2147483647), Player::Json(2.5)}) {
        player.Restart();
        for (const std::string key : keys) player.Set(key, key == "CurrentLevelActiveNo" ? Player::Json(11) : garbage);
        player.WaitForScene("LevelScene");
        player.Run(3);
        player.ForgiveErrors();
    }
}

}  // namespace dm
