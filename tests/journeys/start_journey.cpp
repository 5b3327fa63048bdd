#include "journeys/play.hpp"

namespace dm {
namespace {

class StartJourney : public testing::TestWithParam<bool> {};

TEST_P(StartJourney, ANewPlayerWinsTheFirstLevelAndComesBackToTheHomeScene) {
    const Player::Json connection = {{"on", GetParam()}};
    Player player;
    player.Do("online", connection);
    player.WaitForScene("Gameplay");
    const Player::Json fresh = {{"CurrentLevelActiveNo", 0}, {"CoinsStorage", 100}, {"HintBoosterStorage", 1},
        {"Earn_Coin", 100}, {"MusicVolume", 1.0}, {"ContinuousPlayKey", -1},
        {"LastFreeSpinTimeKey", "01/01/0001 00:00:00"}};
    for (const auto& [key, value] : fresh.items()) EXPECT_EQ(player.Get(key), value) << key;

    player.Tap("Skip");
    FindAll(player);
    player.Tap("Continue");
    player.Run(5);
    const int coins = player.Coins();
    EXPECT_GT(coins, 100);

    player.Restart();
    player.Do("online", connection);
    player.WaitForScene("LevelScene");
    EXPECT_TRUE(player.Sees("Level 2"));
    EXPECT_EQ(player.Coins(), coins);
}

INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, StartJourney, testing::Bool());

}  // namespace
}  // namespace dm
