#include <set>

#include "journeys/player.hpp"

namespace dm {
namespace {

/// The numbers of the entries whose cards show in the grid.
std::set<int> ItemsShown(Player& player) {
    player.Run(0.5);
    const Player::Json look = player.Do("look");
    std::set<int> shown;
    for (const Player::Json& text : look["texts"]) {
        const std::string words = text["text"];
        if (words.starts_with("Item ")) shown.insert(std::stoi(words.substr(5)));
    }
    return shown;
}

TEST(ScrollGridJourney, AddsRemovesClearsAndJumpsThroughItsEntries) {
    Player player;
    player.StartAtHome();
    player.Open("scroll_grid_sample");
    EXPECT_TRUE(player.Sees("Items: 50"));
    EXPECT_TRUE(ItemsShown(player).contains(0));

    player.Tap("Add");
    EXPECT_TRUE(player.Sees("Items: 51"));
    player.Tap("Last");
    std::set<int> shown = ItemsShown(player);
    EXPECT_TRUE(shown.contains(50));
    EXPECT_FALSE(shown.contains(0));

    // Whichever entry goes, the cards from its place on move up, and the grid ends one short.
    player.Tap("Remove");
    EXPECT_TRUE(player.Sees("Items: 50"));
    player.Tap("Last");
    EXPECT_GE(*ItemsShown(player).rbegin(), 49);
    player.Tap("First");
    shown = ItemsShown(player);
    EXPECT_GE(shown.size(), 9u);
    EXPECT_LE(*shown.begin(), 1);

    player.Tap("Random");
    EXPECT_FALSE(ItemsShown(player).empty());

    player.Tap("Clear");
    EXPECT_TRUE(player.Sees("Items: 0"));
    EXPECT_TRUE(ItemsShown(player).empty());
    player.Tap("Last");
    player.Tap("Add");
    EXPECT_EQ(ItemsShown(player), std::set<int>{51});
}

}  // namespace
}  // namespace dm
