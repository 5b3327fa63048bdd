/*
 * Checks what meets the player on the map: rewards for coming back, for an update and from a
 * shortcut, the popups of a start, and the list of levels. The tests prepare stored values,
 * restart after a chosen time away, and compare coins and stored values afterwards. Further
 * restarts show whether a reward is paid a second time.
 */
#include <set>

#include "journeys/play.hpp"

namespace dm {

TEST(MapJourney, WelcomeBackPaysTheLongestTierOnce) {
    Player player;
    player.StartAtHome();
    const int before = player.Coins();

    player.Restart(3 * Player::Day);
    player.WaitFor("Welcome Back!");
    // Killed while the popup still shows, with nothing claimed: the 100 coins must be in already,
    // and the popup must not return.
    player.KillAndRestart();
    player.WaitForScene("LevelScene");
    player.Run(2);
    EXPECT_FALSE(player.Sees("Welcome Back!"));
    EXPECT_EQ(player.Coins(), before + 100);
}

TEST(MapJourney, AnUnreadableWelcomeDateCountsFromNowAndHoldsTheRestOfThatVisit) {
    Player player;
    player.StartAtHome();
    player.Set("WelcomeRewardCollectDate", "yesterday-ish");
    player.Set("lastGameVersion", "0.9");
    // Eight days away would earn a reward if the date could be read. Here the visit passes without
    // that popup and without the one for the update.
    player.Restart(8 * Player::Day);
    player.WaitForScene("LevelScene");
    player.Run(3);
    player.ExpectError("welcome-back date");
    EXPECT_FALSE(player.Sees("Welcome Back!"));
    EXPECT_FALSE(player.Sees("Claim Now"));
    EXPECT_TRUE(DateTime::Parse(player.Get("WelcomeRewardCollectDate").get<std::string>()));

    // The date now counts from the last visit, an hour ago, so the update reward gets its turn and
    // the welcome stays away.
    player.Restart(Player::Hour);
    player.WaitFor("Claim Now");
    EXPECT_FALSE(player.Sees("Welcome Back!"));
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

    // Staying does not use up the question: the second Back asks again.
    player.Back();
    player.Tap("Stay");
    player.Run(1);
    player.Back();
    player.WaitFor("exit the game");
}

TEST(MapJourney, TheShortcutPaysTheFirstTierOnce) {
    Player player;
    player.StartAtHome();
    const int before = player.Coins();
    player.Do("background");
    player.Do("shortcut", {{"id", "gift"}});
    player.Do("foreground");
    player.Tap("Tap to claim");
    EXPECT_EQ(player.Coins(), before + 40);
    EXPECT_EQ(player.Get("FirstInfLifeReward"), 1);
}

TEST(MapJourney, TheStartSequenceEndsWithInputFreeHoweverManyStepsAreDue) {
    Player player;
    player.StartAtHome(14);
    // Makes an update, a review and the notification question due together with the long absence.
    player.Set("lastGameVersion", "0.9");
    player.Set("isAskedForReview", 0);
    player.Set("GetNotificationOpenKey", nullptr);
    player.Run(0.1);
    player.Restart(7 * Player::Day);

    std::set<std::string> seen;
    const auto dismissAll = [&] {
        // A round in which Play cannot be tapped sets the count to 0, and the loop then raises it
        // to 1, so four free seconds in a row end the loop after that.
        for (int quietSeconds = 0, rounds = 0; quietSeconds < 5; ++quietSeconds) {
            // A failure leaves the lambda, not the test, and stops a sequence that keeps blocking
            // Play.
            ASSERT_LT(++rounds, 120) << "the sequence never ends";
            player.Run(1);
            for (const char* text : {"Welcome Back!", "For joining", "Claim Now"}) {
                if (player.Sees(text)) seen.insert(text);
            }
            for (const char* button : {"Tap to claim", "Close"}) {
                if (player.CanTap(button)) player.Tap(button);
            }
            if (!player.CanTap("Play")) quietSeconds = 0;
        }
    };
    player.WaitFor("Welcome Back!");
    dismissAll();
    // A set, so a text seen over several rounds counts once and all three must have shown.
    EXPECT_EQ(seen.size(), 3u);
    WinLevel(player);
    player.Fail("review");
    dismissAll();
    EXPECT_EQ(player.Get("isLastAskedForReview"), 21);
}

TEST(MapJourney, TheLevelListRefusesUnlocksAndReplays) {
    Player player;
    player.StartAtHome(4);
    player.Run(6);
    player.Tap("Area");
    player.Tap("LevelData_7/Play");
    player.WaitFor("Complete previous level first!");

    player.Tap("Unlock");
    player.WatchAd();
    player.Run(1);
    // The ad unlocks the next level, from 4 to 5, not the refused level 7.
    EXPECT_EQ(player.Get("CurrentLevelActiveNo"), 5);

    player.Tap("LevelData_3/Play");
    player.WaitForScene("Gameplay");
    player.WaitFor("Level 3");
    player.Run(3);
    FindAll(player);
    player.Tap("Continue");
    player.WaitForScene("LevelScene");
    // Winning level 3 again leaves the progress at 5.
    EXPECT_EQ(player.Get("CurrentLevelActiveNo"), 5);
}

TEST(MapJourney, TheLevelListScrollsToItsEndOnAFewCellsAndBackToTheCurrentLevel) {
    Player player;
    player.StartAtHome(4);
    player.Run(6);
    player.Tap("Area");
    player.Run(1);
    const auto nodes = [&] { return player.Do("stats")["nodes"].get<int>(); };
    const int atFirst = nodes();

    // Forty drags are the limit; if the end is not reached by then, the check below fails.
    for (int drag = 0; drag < 40 && !player.Sees("Coming Soon"); ++drag) {
        player.Do("drag", {{"from", {270, 700}}, {"to", {270, 250}}});
        player.Run(0.5);
    }
    EXPECT_TRUE(player.Sees("Coming Soon"));
    // The cells of the first lines came back for the last ones; a cell for each level would be hundreds of nodes.
    EXPECT_LT(nodes() - atFirst, 100);

    // The current level comes back to the middle of the view within a third of a second.
    player.Tap("ScrollUp");
    player.Run(0.4);
    EXPECT_FALSE(player.CanTap("ScrollUp"));
    // The height of the centre of the current level's button. It is measured twice, a second
    // apart, to show that scrolling had ended by the first time.
    const auto height = [&] { return Player::CentreOf(player.RestingRect("LevelData_5/Play"))[1].get<double>(); };
    const double arrived = height();
    player.Run(1);
    EXPECT_NEAR(height(), arrived, 1);
    player.Tap("LevelData_5/Play");
    player.WaitForScene("Gameplay");
    player.WaitFor("Level 5");
}

}  // namespace dm
