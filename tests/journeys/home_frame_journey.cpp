#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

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

TEST(HomeFrameJourney, TabsSwitchByTapAndBySwipeAndBackLeadsHomeAndThenAsksToExit) {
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

    player.Back();
    player.WaitFor("exit the game");
    player.Tap("Stay");
    player.Run(0.7);
    EXPECT_FALSE(player.Sees("exit the game"));
    EXPECT_EQ(SelectedTab(player), "Home");
}

/// The menu's inbox and the Events page's open it on its messages, which a player who has not signed in has none of.
TEST(HomeFrameJourney, BothInboxButtonsOpenItOnItsMessages) {
    Player player;
    // The Events page shows its inbox button past level 11.
    player.StartAtHome(13);
    player.Tap("TopBar/Menu");
    player.WaitFor("Save Progress");
    player.Tap("Inbox");
    player.WaitFor("Log in with google");
    player.WaitFor("To sign in, open the Menu and tap Save Progress.");
    EXPECT_FALSE(player.Sees("Coming Soon"));
    EXPECT_TRUE(player.CanTap("News"));

    player.Tap("Close");
    player.Run(1);
    player.Tap("Events/Events");
    player.Tap("Inbox");
    player.WaitFor("Log in with google");
    EXPECT_FALSE(player.Sees("Coming Soon"));
}

/// The cat in the street answers the first stroke of each visit.
TEST(HomeFrameJourney, TheStreetCatPurrsAtTheFirstStrokeOfAVisit) {
    Player player;
    player.StartAtHome();
    player.Run(3);
    constexpr auto Cat = "Street/Cat/Stroke";
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        player.Tap(Cat);
        EXPECT_TRUE(player.Sees("Purr!"));
        player.Run(3);
        EXPECT_FALSE(player.Sees("Purr!"));
        player.Tap(Cat);
        EXPECT_FALSE(player.Sees("Purr!"));
        player.Restart();
        player.Run(3);
    }
}

/// A chest covers everything: the back key leaves the popup beneath it alone, and asks nobody to exit.
TEST(HomeFrameJourney, BackDoesNotReachPastAChest) {
    Player player;
    player.StartAtHome();
    player.Run(8);
    player.Tap("Free");
    player.Tap("Free Coins/Panel/Dialog/Collect");
    player.Run(1.5);
    for (int press = 0; press < 3; ++press) {
        player.Back();
        player.Run(0.5);
    }
    EXPECT_FALSE(player.Sees("exit the game"));
    player.Tap("Tap to claim");
    player.Back();
    player.Run(5);
    EXPECT_FALSE(player.Sees("exit the game"));
    EXPECT_TRUE(player.Sees("The tip jar fills up while you are away."));
}

/// Where the street's button is now, mid-stir or not.
Player::Json RectNow(Player& player, const std::string& name) {
    const Player::Json look = player.Do("look");
    for (const Player::Json& button : look["buttons"]) {
        if (button["path"].get<std::string>().ends_with("/" + name)) return button["rect"];
    }
    return {};
}

/// Whether the button moves at all in the second after now.
bool Stirs(Player& player, const std::string& name, const Player::Json& rest) {
    bool moved = false;
    for (int frame = 0; frame < 20; ++frame) {
        player.Run(0.05);
        moved |= RectNow(player, name) != rest;
    }
    return moved;
}

/// The sign jumps at a touch, the pie puffs at a tap, and the bicycle rings when it is let go on it.
TEST(HomeFrameJourney, TheStreetsSignPieAndBicycleStirAtATapAndSettleAgain) {
    Player player;
    player.StartAtHome();
    player.Run(3);
    for (const std::string name : {"Sign", "Pie", "Bicycle"}) {
        SCOPED_TRACE(name);
        const Player::Json rest = player.RestingRect(name);
        ASSERT_FALSE(Stirs(player, name, rest));
        player.TapRect(rest);
        EXPECT_TRUE(Stirs(player, name, rest));
        player.Run(2);
        EXPECT_EQ(RectNow(player, name), rest);
    }

    // Let go off the bicycle, it stays quiet.
    const Player::Json bicycle = player.RestingRect("Bicycle");
    const Player::Json from = Player::CentreOf(bicycle);
    player.Do("drag", {{"from", from}, {"to", {from[0].get<int>(), from[1].get<int>() - 200}}});
    EXPECT_FALSE(Stirs(player, "Bicycle", bicycle));
    EXPECT_EQ(SelectedTab(player), "Home");
}

/// The back key, pressed as a popup comes in and as a chest's rewards fly, never leaves the screen blocked.
TEST(HomeFrameJourney, BackPressesDuringAPopupAndAChestLeaveTheScreenFree) {
    Player player;
    player.StartAtHome();
    player.Run(8);
    constexpr auto Collect = "Free Coins/Panel/Dialog/Collect";
    for (const double moment : {0.0, 0.1, 0.3, 0.6}) {
        SCOPED_TRACE(moment);
        const int before = player.Coins();
        player.Tap("Free");
        player.Run(moment);
        player.Back();
        player.Run(moment);
        if (!player.CanTap(Collect)) player.Tap("Free");
        player.Tap(Collect);
        player.Run(moment);
        player.Back();
        player.Tap("Tap to claim");
        player.Run(moment);
        player.Back();
        player.Back();
        player.Run(5);
        // The free coins' popup stays beneath its chest, and may yet be open.
        for (int popups = 0; !(player.CanTap("TopBar/Menu") && player.CanTap("Free")) && popups < 3; ++popups) {
            player.Tap("Close");
            player.Run(1);
        }
        player.Tap("TopBar/Menu");
        player.WaitFor("Save Progress");
        player.Tap("Close");
        EXPECT_EQ(player.Coins(), before + 30);
        // And the free coins' clock, which ticks each second, sees it.
        player.Skip(4 * Player::Hour + 1);
        player.Run(1.1);
    }
}

}  // namespace

TEST(HomeFrameJourney, ACrowdedSideColumnScrollsToTheButtonsBelowIt) {
    Player player;
    player.StartAtHome(60);
    player.WaitUntil("the home page", [&] { return player.CanTap("Play"); });
    player.Run(2);
    const auto reachable = [&] {
        std::set<std::string> paths;
        const Player::Json look = player.Do("look");
        for (const Player::Json& button : look["buttons"])
            if (button["reachable"]) paths.insert(button["path"].get<std::string>());
        return paths;
    };
    for (const int x : {44, 496}) {
        SCOPED_TRACE(x);
        const std::set<std::string> before = reachable();
        player.Do("drag", {{"from", {x, 620}}, {"to", {x, 200}}});
        player.Run(1.5);
        const std::set<std::string> after = reachable();
        std::vector<std::string> come;
        std::ranges::set_difference(after, before, std::back_inserter(come));
        EXPECT_FALSE(come.empty()) << player.Describe();
        EXPECT_TRUE(player.Sees("Level 61"));
    }
}

}  // namespace dm
