/*
 * Opens prepared map states by name and checks the countdown of the hearts and the change from a
 * won area task to the next.
 */
#include "journeys/player.hpp"

namespace dm {

TEST(HeartsJourney, AStoredRefillCountsDownToFull) {
    Player player;
    player.Open("map_lives_refill");
    player.WaitFor("11:");
    EXPECT_FALSE(player.Sees("Full"));
    // Twelve minutes outlast a countdown that shows "11:", so the timer must be gone.
    player.Skip(12 * 60);
    player.WaitFor("Your Life is already Full!");
    EXPECT_TRUE(player.Get("LifeTimer").is_null());
}

TEST(AreaTaskJourney, AWonTaskIsTickedOffAndTheNextStartsItsLevel) {
    Player player;
    player.Open("map_areas");
    player.WaitFor("Level 62");
    player.Back();
    player.Run(1);
    player.Open("map_areas_task_done");
    player.WaitFor("Level 63");
    player.Run(2);
    EXPECT_FALSE(player.Sees("Level 62"));
    player.Tap("Do it");
    player.WaitForScene("Gameplay");
}

}  // namespace dm
