/*
 * Plays the guided introductions as a new or returning player meets them, and checks that they
 * come when due and do not come back. The tests drive a fresh Player by taps and waits; where a
 * hint must not return, they restart the game, give it a few seconds and look for the text again.
 * Stored keys such as tutorialData and ShowenEventUnlockTab carry what was shown across a restart,
 * and some tests write or read them directly.
 */
#include "journeys/play.hpp"

namespace dm {
namespace {

constexpr auto FirstHint = "Tap the highlighted difference.";

// The differences still to be found, each with a rect on the upper and the lower board. A found
// one drops out, so two good taps leave two fewer.
Player::Json Spots(Player& player) {
    return player.Do("spots")["spots"];
}

TEST(TutorialsJourney, ANewPlayerIsLedToOneDifferenceOnce) {
    Player player;
    player.WaitForScene("Gameplay");
    player.WaitFor(FirstHint);
    // The start's app-open ad comes over the level, and the banner, once it has closed, takes its room below the
    // boards.
    player.WaitUntil("the banner", [&] { return player.CanTap("Banner"); });
    // Both snapshots wait for the banner, so that a later change can come only from the taps or
    // the passing time.
    const Player::Json spots = Spots(player);
    const Player::Json texts = player.Do("look")["texts"];

    // Neither time nor a tap elsewhere changes anything, so the clock and the lives read as before.
    player.TapRect(spots.back()["upper"]);
    player.Back();
    player.Run(3);
    EXPECT_EQ(Spots(player), spots);
    for (const auto& text : texts) EXPECT_TRUE(player.Sees(text["text"])) << text;

    // The last spot was refused above while the hint stood; the first is the one it leads to. A
    // tap on either board counts.
    player.TapRect(spots[0]["lower"]);
    player.Run(0.5);
    EXPECT_FALSE(player.Sees(FirstHint));
    player.TapRect(spots[1]["upper"]);
    EXPECT_EQ(Spots(player).size(), spots.size() - 2);

    player.KillAndRestart();
    player.WaitForScene("Gameplay");
    player.Run(4);
    EXPECT_FALSE(player.Sees(FirstHint));
}

TEST(TutorialsJourney, ADamagedRecordStartsAfreshAndSkippingFreesTheLevel) {
    Player player;
    player.WaitForScene("Gameplay");
    player.Restart();
    // The JSON breaks off inside its value and cannot be parsed, which must be reported as an
    // error but not stop the level.
    player.Set("tutorialData", "{\"isShowedGameplayFirstMoveHint\":tr");
    player.Tap("Skip");
    player.ExpectError("tutorialData");
    FindAll(player);
    player.Tap("Continue");
    // Skipping counts as having been shown, and the record is readable again.
    EXPECT_THAT(
        player.Get("tutorialData").get<std::string>(), testing::HasSubstr("\"isShowedGameplayFirstMoveHint\":true"));
}

TEST(TutorialsJourney, ThePiggyBankIsIntroducedOnceAndLeavesTheScreenFree) {
    Player player;
    player.Do("seed", {{"level", 49}});
    player.Set("tutorialData", nullptr);
    player.WaitFor("Tap to open Piggy Bank!");
    // While the introduction stands, the rest of the page takes no taps.
    EXPECT_FALSE(player.CanTap("Shop"));
    player.Tap("Piggy Bank");
    player.WaitFor("Win Level To Get Gold");
    player.Tap("Continue");
    player.Tap("Info");
    player.Run(2);
    player.Tap("Tap to continue");
    player.Tap("OK");
    player.Run(1);
    // Other popups may lie over the menu button. The bound of five ends the loop if they keep
    // coming.
    for (int popups = 0; !player.CanTap("TopBar/Menu") && popups < 5; ++popups) {
        player.Tap("Close");
        player.Run(1);
    }
    player.Tap("TopBar/Menu");

    player.KillAndRestart();
    player.WaitForScene("LevelScene");
    player.Run(3);
    EXPECT_FALSE(player.Sees("Tap to open Piggy Bank!"));
}

TEST(TutorialsJourney, APlayerWhoLeavesTheFirstLevelIsLedToTheDailyRewardOnce) {
    constexpr auto introduction = "You can collect your daily reward from here.";
    Player player;
    const auto leaveTheLevel = [&] {
        for (const char* button : {"Settings", "Exit", "Leave"}) player.Tap(button);
        player.WaitForScene("LevelScene");
    };
    player.Tap("Skip");
    leaveTheLevel();
    player.Tap("OK");
    player.WaitFor(introduction);
    player.Tap("Tap to continue");
    player.WaitFor("Tap to collect your reward");
    const int coins = player.Coins();
    player.Tap("Claim");
    player.WatchAd();
    player.WaitFor("Collect Daily To Maintain Streak");
    player.Tap("Continue");
    player.Tap("Tap to claim");
    player.Tap("Close");
    EXPECT_GT(player.Coins(), coins);
    player.Tap("TopBar/Menu");

    // Coming back a day later, and not at once, shows that a new day does not bring the
    // introduction back.
    player.Restart(Player::Day);
    player.WaitForScene("Gameplay");
    leaveTheLevel();
    // The new day welcomes the player back first, and the introduction would come after that.
    player.Tap("Tap to claim");
    // Either outcome ends the wait, so an introduction that returns fails at the check below and
    // not as a timeout here.
    player.WaitUntil(
        "the home page or the introduction", [&] { return player.CanTap("TopBar/Menu") || player.Sees(introduction); });
    player.Run(3);
    EXPECT_FALSE(player.Sees(introduction));
}

TEST(TutorialsJourney, TheEventsTabIsNewUntilItIsOpenedAndItsPadlockOpensOnce) {
    Player player;
    player.Open("tutorial_events_tab");
    player.WaitFor("New");
    player.Tap("Events");
    // The key is stored as the tab opens, while the unlocking still plays: its text is there after
    // half a second and gone two seconds later.
    EXPECT_EQ(player.Get("ShowenEventUnlockTab"), 1);
    player.Run(0.5);
    EXPECT_TRUE(player.Sees("Events Unlocked!"));
    EXPECT_FALSE(player.Sees("New"));
    player.Run(2);
    EXPECT_FALSE(player.Sees("Events Unlocked!"));

    player.Restart();
    player.WaitForScene("LevelScene");
    player.Tap("Events");
    player.Run(1);
    EXPECT_FALSE(player.Sees("Events Unlocked!"));
    EXPECT_FALSE(player.Sees("New"));
}

TEST(TutorialsJourney, ASwipeToTheEventsPageOpensItsPadlockToo) {
    Player player;
    player.Open("tutorial_events_tab");
    player.WaitFor("New");
    // Past the Home page's street, then below the Community page's card.
    for (const int y : {300, 720}) {
        // Each drag runs 350 to the left, from x 450 to 100, and drifts 10 down. The pause after
        // it lets the page settle before the next one.
        player.Do("drag", {{"from", {450, y}}, {"to", {100, y + 10}}});
        player.Run(0.7);
    }
    EXPECT_EQ(player.Get("ShowenEventUnlockTab"), 1);
    EXPECT_TRUE(player.Sees("Events Unlocked!"));
    player.Run(2);
    EXPECT_FALSE(player.Sees("Events Unlocked!"));
}

}  // namespace
}  // namespace dm
