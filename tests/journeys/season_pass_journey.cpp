/*
 * Plays the season pass from its first key to the end of its month, and checks that rewards are
 * paid once, whatever interrupts them. Tests either win levels for keys or write the key count
 * directly, then claim steps on the free track, NORMAL, or the paid one, PURCHASED. Restarting 31
 * days later ends the pass, since no month is longer. Coins are compared as differences around a
 * claim, because purchases and daily gifts change the balance as well.
 */
#include <algorithm>
#include <chrono>

#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"

namespace dm {
namespace {

// The stored number of keys earned. Tests write it to reach a step without playing: 2 opens the
// first step's reward and 4 the second's.
constexpr auto Keys = "seasonPassCollectedKeyCount";

// The track's name picks one of two Claim buttons on the same panel. The chest that follows covers
// the panel, so it has to be tapped away before anything else.
void Claim(Player& player, const std::string& track) {
    player.Tap(track + "/Claim");
    player.Tap("Tap to claim");
}

// Starts wherever an Activate button can be reached, which is the pass's own panel or the shop. It
// returns with the purchase's result still showing, so a caller in the shop closes that page
// itself.
void BuyPass(Player& player) {
    player.Tap("Activate");
    player.Tap("season_pass");
    player.Tap("Buy");
    player.WaitFor("Golden");
}

TEST(SeasonPassJourney, WinsEarnKeysAndTheNextMonthPaysWhatWasLeftOnce) {
    Player player;
    player.StartAtHome();
    WinLevel(player);
    WinLevel(player);
    player.Tap("SeasonPass");
    // The two keys completed the first step, so the counter starts again from nothing towards the
    // next, while the stored total stays at 2.
    player.WaitFor("0/2");
    EXPECT_EQ(player.Get(Keys), 2);

    const int before = player.Coins();
    Claim(player, "NORMAL");
    // The list opens with the last step reached at its top, so the initial one is out of view.
    const int claimed = player.Coins() - before;
    EXPECT_EQ(claimed, 30);
    player.Tap("PURCHASED/Info");
    player.WaitFor("Activate Dora Diro to get this reward!");
    EXPECT_FALSE(player.CanTap("PURCHASED/Claim"));

    BuyPass(player);
    player.WaitUntil("the paid track", [&] { return player.CanTap("PURCHASED/Claim"); });
    // Buying the pass adds 1000 coins at once and puts on its frame, before a paid step is
    // claimed.
    EXPECT_EQ(player.Coins(), before + claimed + 1000);
    EXPECT_EQ(player.Get("FrameKey"), 15);

    player.Restart(31 * Player::Day);
    player.Tap("Tap to claim");
    player.WaitFor("Dora Diro Ended !");
    // Killed with the ending on screen and its rewards not yet taken: the next start has to show
    // it again, or they would be lost.
    player.KillAndRestart();
    player.WaitFor("Dora Diro Ended !");
    const int unpaid = player.Coins();
    player.Tap("Continue");
    // The steps reached were worth 180 coins on both tracks together, and 30 were claimed earlier,
    // so 150 remain to be paid.
    EXPECT_EQ(player.Coins(), unpaid + 180 - claimed);

    player.Restart();
    player.Tap("SeasonPass");
    player.WaitUntil("a pass for sale", [&] { return player.CanTap("Activate"); });
    EXPECT_EQ(player.Get(Keys), 0);
    // The same sum after another start: the old month is settled, and the new pass begins without
    // keys.
    EXPECT_EQ(player.Coins(), unpaid + 180 - claimed);
}

TEST(SeasonPassJourney, TheShopLeadsToThePassAndTheBankCollectsEverythingOnce) {
    Player player;
    player.StartAtHome();
    player.Set(Keys, 117);
    player.Tap("Shop");
    BuyPass(player);
    player.Tap("Close");
    player.Tap("SeasonPass");

    // Read after the purchase, which pays coins of its own.
    const int before = player.Coins();
    player.Tap("Bonus Bank/Claim");
    // No chest is tapped before the kill, so the whole sum must have been stored by the tap on
    // Claim.
    player.KillAndRestart();
    player.Tap("SeasonPass");
    player.WaitFor("Bonus Bank");
    player.Run(1);
    EXPECT_FALSE(player.CanTap("Claim"));
    EXPECT_EQ(player.Coins(), before + 10370);
}

TEST(SeasonPassJourney, AClaimIsPaidOnceThroughAKillOrADoubleTap) {
    Player player;
    player.StartAtHome();
    player.Set(Keys, 2);
    const int before = player.Coins();
    // The claimed steps are stored as one string with '$' between them: an empty string is 0
    // claims, and one '$' means 2.
    const auto claims = [&] {
        const std::string stored = player.Get("seasonPassCollectedRewardsIDs");
        return stored.empty() ? 0 : 1 + static_cast<int>(std::ranges::count(stored, '$'));
    };
    // Measures in real microseconds how long this machine takes for 0.05 seconds of play, so that
    // the kill falls at a comparable point of the tap on fast and slow machines. If it takes 2000,
    // a share of 0.5 kills after 1000.
    const auto tapLength = [&] {
        const auto start = std::chrono::steady_clock::now();
        player.Run(0.05);
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
    };

    // The first step's free 30 coins: the game is killed before, within or after the tap on its claim button.
    for (const double share : {0.0, 0.5, 1.0, 2.0, 4.0}) {
        player.Tap("SeasonPass");
        const Player::Json at = Player::CentreOf(player.RestingRect("NORMAL/Claim"));
        player.KillDuring("tap", {{"at", at}}, static_cast<int>(share * tapLength()));
        player.WaitForScene("LevelScene");
        // Wherever the kill fell, the coins and the list of claims must agree: neither is stored,
        // or both are.
        ASSERT_EQ(player.Coins(), before + 30 * claims()) << share;
        // Once claimed, the button is gone and another round would have nothing to tap.
        if (claims() == 1) break;
    }
    // If no tap got through before its kill, the step is claimed in the ordinary way, so that the
    // rest starts from exactly one claim.
    if (claims() == 0) {
        player.Tap("SeasonPass");
        Claim(player, "NORMAL");
    }
    player.Restart();
    EXPECT_EQ(claims(), 1);
    EXPECT_EQ(player.Coins(), before + 30);

    // The second step's free 40 coins, with two taps on its claim button.
    player.Set(Keys, 4);
    player.Tap("SeasonPass");
    // A fixed point, since the second tap must fall on the same place after the button has given
    // way to the chest.
    const Player::Json at = Player::CentreOf(player.RestingRect("NORMAL/Claim"));
    player.Do("tap", {{"at", at}});
    player.Do("tap", {{"at", at}});
    // The second tap lands on the chest, and may open it.
    player.Run(3);
    if (player.Sees("Tap to claim")) player.Tap("Tap to claim");
    player.Run(3);
    EXPECT_EQ(claims(), 2);
    // 30 from the first step and 40 from the second, each counted once.
    EXPECT_EQ(player.Coins(), before + 30 + 40);
    EXPECT_FALSE(player.CanTap("NORMAL/Claim"));
}

TEST(SeasonPassJourney, TheHelpCannotBeClosedDuringItsEntrance) {
    Player player;
    player.StartAtHome();
    player.Tap("SeasonPass");
    player.Tap("Help");
    // Early enough that the help is still coming in, when Back must have no effect.
    player.Run(0.3);
    player.Back();
    player.Run(3);
    EXPECT_TRUE(player.Sees("Win a level to earn a key."));

    player.Tap("Continue");
    player.WaitUntil("the help to close", [&] { return !player.Sees("Win a level to earn a key."); });
}

TEST(SeasonPassJourney, TheHelpEndsWithThePassSentenceInEveryLanguage) {
    Player player;
    player.StartAtHome();
    const struct {
        int language;
        const char *name, *sentence;
    } languages[] = {{1, "Dora Diro", "Pass gives you access to special rewards and bonuses!"},
        {2, "Dora Diro", "¡El pase te da acceso a premios y extras especiales!"},
        {3, "دورا ديرو", "تمنحك البطاقة مكافآت ومزايا خاصة!"}};
    for (const auto& [language, name, sentence] : languages) {
        player.Set("currntLangaugeId", language);
        // The language is written to storage, and the restart makes the game start up with it.
        player.Restart();
        player.Tap("SeasonPass");
        player.Tap("Help");
        player.WaitFor(sentence);
        // The wait finds the sentence alone; this asks for the name and the sentence together in
        // one text.
        EXPECT_TRUE(player.Sees(std::string(name) + " " + sentence)) << language;
    }
}

TEST(SeasonPassJourney, ThePurchaseBannerGildsTheNameInEnglishAndHasASentenceOfItsOwnElsewhere) {
    Player player;
    player.StartAtHome();
    // The Arabic sentence puts the verb before the name, so the three cannot be built by adding an
    // ending to the name.
    const std::pair<int, const char*> languages[] = {{1, "Dora Diro gives you access to special rewards!"},
        {2, "Dora Diro te da acceso a premios y extras especiales."}, {3, "تمنحك دورا ديرو مكافآت ومزايا خاصة!"}};
    for (const auto& [language, banner] : languages) {
        player.Set("currntLangaugeId", language);
        player.Restart();
        player.Tap("SeasonPass");
        player.Tap("Activate");
        player.WaitFor(banner);
        // Closing the purchase panel that the main panel opened leads back to the main panel.
        player.Tap("Close");
        player.WaitUntil("the main panel", [&] { return player.CanTap("Activate"); });
    }
}

TEST(SeasonPassJourney, OnlyAHolderLosesTheFrameWhenThePassEnds) {
    Player player;
    player.Set("FrameKey", 3);
    player.StartAtHome();
    SignIn(player, "anna");
    player.Run(5);
    // Signed in but without the pass, she keeps the frame that she had chosen.
    EXPECT_EQ(player.Get("FrameKey"), 3);

    player.Tap("SeasonPass");
    BuyPass(player);
    player.Tap("Ranking");
    player.WaitFor("anna");
    player.Tap("anna");
    player.WaitFor("This is You!");

    player.Restart(31 * Player::Day);
    player.Tap("Tap to claim");
    player.Tap("Continue");
    player.WaitFor("The harvest has begun!");
    player.Tap("Close");
    player.Tap("SeasonPass");
    player.Tap("Ranking");
    // The same account after holding a pass: its end takes the frame back to 0. The change may
    // come a little after the ranking opens, hence the wait.
    player.WaitUntil("the plain frame", [&] { return player.Get("FrameKey") == 0; });
}

/// The inbox's rewards tell a signed-in player that the pass holds rewards to claim, and lead to them.
TEST(SeasonPassJourney, TheInboxsRewardsSayThatThePassHasRewardsToClaimAndLeadToThem) {
    Player player;
    player.StartAtHome();
    SignIn(player, "anna");
    player.Set(Keys, 2);
    player.Restart();
    player.WaitForScene("LevelScene");
    player.Tap("TopBar/Menu");
    player.Tap("Inbox");
    player.Tap("Rewards");
    player.WaitFor("Your pass rewards are ready to claim!");
    // The pass's card, of the page's several, is the one whose row holds its message.
    const Player::Json look = player.Do("look");
    const auto message = std::ranges::find(look["texts"], Player::Json("Your pass rewards are ready to claim!"),
        [](const Player::Json& text) { return text["text"]; });
    // The height of the message's middle. The right button has its top above that line by less
    // than 150: for a middle at 400, between 250 and 400.
    const double row = Player::CentreOf((*message)["rect"])[1].get<double>();
    const auto view = std::ranges::find_if(look["buttons"], [&](const Player::Json& button) {
        const Player::Json& rect = button["rect"];
        return button["reachable"] && button["label"] == "View" && rect[1].get<double>() < row &&
               row < rect[1].get<double>() + 150;
    });
    // Stops here if no button matched, as the next line reads through the iterator.
    ASSERT_NE(view, look["buttons"].end());
    player.TapRect((*view)["rect"]);
    const int before = player.Coins();
    Claim(player, "NORMAL");
    EXPECT_EQ(player.Coins(), before + 30);
}

TEST(SeasonPassJourney, ATesterBringsTheNextHeartSooner) {
    Player player({"--tester"});
    player.StartAtHome();
    player.Set("LifeTimer", "03/02/2026 11:25:00");
    player.Tap("SeasonPass");
    player.Tap("Test");
    player.Tap("Hearts Sooner");
    // One tap moves the stored time ten minutes earlier, from 11:25 to 11:15.
    EXPECT_EQ(player.Get("LifeTimer"), "03/02/2026 11:15:00");
}

}  // namespace
}  // namespace dm
