#include "journeys/player.hpp"

namespace dm {
namespace {

/// Only the selected tab shows its label, just above the banner.
std::string SelectedTab(Player& player) {
    player.Run(0.7);
    const Player::Json look = player.Do("look");
    for (const Player::Json& text : look["texts"]) {
        if (text["rect"][1] > 830 && text["rect"][1] < 890) return text["text"];
    }
    return {};
}

TEST(HomeFrameJourney, TabsSwitchByTapAndBySwipeAndBackLeadsHome) {
    Player player;
    player.StartAtHome();
    EXPECT_EQ(SelectedTab(player), "Home");
    for (const std::string tab : {"Area", "Events", "Leaderboard", "Community", "Home"}) {
        player.Tap(tab + "/" + tab);
        EXPECT_EQ(SelectedTab(player), tab);
    }

    player.Do("drag", {{"from", {400, 300}}, {"to", {130, 310}}});
    EXPECT_EQ(SelectedTab(player), "Community");
    EXPECT_FALSE(player.Sees("Dunmarrow"));

    player.Tap("TopBar/Menu");
    player.WaitFor("Save Progress");
    player.Run(0.5);
    player.Back();
    player.Run(0.7);
    EXPECT_FALSE(player.Sees("Save Progress"));
    EXPECT_EQ(SelectedTab(player), "Community");

    player.Back();
    EXPECT_EQ(SelectedTab(player), "Home");
    EXPECT_TRUE(player.Sees("Dunmarrow"));
}

}  // namespace
}  // namespace dm
