#include "journeys/play.hpp"

namespace dm {
namespace {

using Json = Player::Json;

constexpr double Frame = 1.0 / 60;

/// Of the first difference on the upper board, in pixels; none before the level has one.
Json FirstSpot(Player& player) {
    const Json spots = player.Do("spots")["spots"];
    return spots.empty() ? Json() : spots[0]["upper"];
}

class Fitting : public testing::TestWithParam<const char*> {};

TEST_P(Fitting, ALevelOpensCloseOnTheBoardsAndWidensUntilTheyFitBetweenTheBars) {
    Player player({"--size", GetParam()});
    player.StartAtHome();
    player.Tap("Standard Mode");
    player.Tap("Play");
    Json spot;
    for (double waited = 0; (spot = FirstSpot(player)).is_null(); waited += Frame) {
        ASSERT_LT(waited, 10) << player.Describe();
        player.Run(Frame);
    }

    // Frame by frame for the first second, before play opens: the difference shrinks as the view widens, and then
    // holds still.
    std::vector<double> widths{spot[2].get<double>()};
    for (int frame = 1; frame < 60; ++frame) {
        player.Run(Frame);
        widths.push_back(FirstSpot(player)[2].get<double>());
        EXPECT_LE(widths.back(), widths[widths.size() - 2]) << frame;
    }
    EXPECT_GT(widths.front(), 1.3 * widths.back());
    EXPECT_EQ(widths[40], widths.back());

    // The view that the widening ended in is the level's framing: a second fit once play has opened keeps it.
    const Json settled = player.Do("spots")["spots"];
    player.Run(2);
    EXPECT_EQ(player.Do("spots")["spots"], settled);
    FindAll(player);
    player.Tap("Continue");
    player.WaitForScene("LevelScene");
}

INSTANTIATE_TEST_SUITE_P(Shapes, Fitting, testing::Values("540x960", "450x1050", "720x960"));

TEST(FittingJourney, TheOnlineLoaderCoversAllOfTheGameButTheDevicesOwnBanner) {
    Player player;
    player.StartAtHome();
    ASSERT_TRUE(player.CanTap("Menu"));
    player.Do("open", {{"screen", "online_loader"}});
    player.Run(0.5);
    EXPECT_TRUE(player.Sees("Loading..."));
    const Json look = player.Do("look", {{"only", "reachable"}});
    for (const Json& button : look["buttons"])
        EXPECT_TRUE(button["path"].get<std::string>().starts_with("Device/")) << button;
}

}  // namespace
}  // namespace dm
