/*
 * Plays one win and one purchase, then looks for their events in the lines the game wrote to its
 * analytics file.
 */
#include "journeys/analytics.hpp"

#include <gmock/gmock.h>

#include "journeys/play.hpp"

namespace dm {

TEST(AnalyticsJourney, AWinAndAPurchaseLeaveTheirEventsOnce) {
    Player player;
    player.StartAtHome();
    WinLevel(player);
    player.Tap("Shop");
    player.WaitUntil("the smallest coin pack", [&] {
        player.Do("wheel", {{"at", {270, 600}}, {"notches", -1}});
        return player.CanTap("Coinbundle_1");
    });
    player.Tap("Coinbundle_1");
    player.Tap("Buy");
    player.Run(2);

    const auto reports = Reports(player);
    // An event's name and parameters form one string, matched from its start, so `LevelWin` may
    // carry further parameters after its level number. Exactly one line must match: a missing
    // event fails as a repeated one does.
    for (const char* expected :
        {R"(StartLevel{"Levelno":"12","coin_balance":"1240"})", R"(level_up{"level":1})", R"(LevelWin{"Levelno":"12",)",
            "Levelup_01{}", R"(screen_view{"screen_name":"shop","screen_class":"Home"})",
            R"(purchase{"new_customer":"true","item_id":"Coinbundle_1","value":"1.99","currency":"$"})",
            "L_00012_InApp{}"})
        EXPECT_THAT(reports, testing::Contains(testing::StartsWith(expected)).Times(1));
}

}  // namespace dm
