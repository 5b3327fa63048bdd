#include "journeys/player.hpp"

namespace dm {

TEST(FreeCoinsJourney, PaysOnceAPeriodEvenWhenKilledOnTheChest) {
    Player player;
    player.Set("FreeCoinsEventData", "not a date");
    player.StartAtHome();
    const int before = player.Coins();

    player.Tap("Free");
    player.Tap("Collect");
    player.KillAndRestart();
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Coins(), before + 30);

    player.Tap("Free");
    player.WaitFor("3h : 59m");
    EXPECT_FALSE(player.CanTap("Claim"));

    player.Skip(4 * Player::Hour);
    player.Tap("Collect");
    player.Tap("Tap to claim");
    player.Tap("Close");
    EXPECT_EQ(player.Coins(), before + 60);
}

}  // namespace dm
