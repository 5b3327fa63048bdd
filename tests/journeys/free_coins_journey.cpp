/*
 * Plays the free coins chest as a player would and checks the balance after each claim. Both
 * journeys collect, let the four-hour wait pass and collect again: one is killed right after the
 * first claim, the other has an ad triple it.
 */
#include "journeys/player.hpp"

namespace dm {

TEST(FreeCoinsJourney, PaysOnceAPeriodEvenWhenKilledOnTheChest) {
    Player player;
    // The stored date cannot be parsed, and the chest must still open: the first Collect below has
    // to pay.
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

TEST(FreeCoinsJourney, AnAdTriplesOneChestAndNotTheNext) {
    Player player;
    player.StartAtHome();
    player.Run(8);
    const int before = player.Coins();
    player.Tap("Free");
    player.Tap("Collect");
    EXPECT_EQ(player.Coins(), before + 30);
    player.Tap("Claim x3");
    player.WatchAd();
    EXPECT_FALSE(player.CanTap("Claim x3"));
    // The tripled coins fly into the backpack below, and the counter holds them.
    const auto heightOfTheCoins = [&] {
        // The tripled amount is 3 x 30, so the text to follow is "90". Its height is the second
        // number of its rect, and -1 means that it is gone, which ends the loop below.
        const Player::Json look = player.Do("look");
        for (const Player::Json& text : look["texts"])
            if (text["text"] == "90") return text["rect"][1].get<double>();
        return -1.0;
    };
    double last = heightOfTheCoins();
    const double landed = last;
    ASSERT_GT(landed, 0);
    player.Tap("Tap to claim");
    for (int step = 0; step < 40 && heightOfTheCoins() >= 0; ++step) {
        last = heightOfTheCoins();
        player.Run(0.05);
    }
    // Heights grow downwards, so a larger last height means that the coins fell.
    EXPECT_GT(last, landed + 250) << last;
    player.Run(4);
    EXPECT_TRUE(player.Sees(std::to_string(before + 90)));

    player.Skip(4 * Player::Hour + 1);
    player.Tap("Collect");
    // 90 from the tripled chest and a plain 30 from this one.
    EXPECT_EQ(player.Coins(), before + 120);
}

}  // namespace dm
