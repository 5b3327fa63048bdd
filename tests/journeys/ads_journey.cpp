/*
 * Checks when ads appear, what they pay and what turns them off, by tapping through the game and
 * reading coins, stored keys and the screen. The small helpers bring about the moments an ad may
 * follow: a return from the background, a won level, an opened chest. Failures are queued with
 * `Fail` before the step that should meet them, and `Skip` or `Run` moves time on between steps.
 * Coins are compared with a count taken just before, so the tests don't depend on the starting
 * balance.
 */
#include <regex>

#include "journeys/analytics.hpp"
#include "journeys/play.hpp"

namespace dm {
namespace {

constexpr auto Banner = "Banner";

void VisitEventsTab(Player& player) {
    player.Tap("Events/Events");
    player.Run(1);
}

void OpenFreeChest(Player& player) {
    player.Tap("FreeChest");
    player.Run(6);
}

// Closes the ad it finds, so that calls can follow one another; a later call then reports an ad of
// its own and not one left open.
bool AdFollowsTheHomeButton(Player& player, double away = 5) {
    player.Do("background");
    player.Skip(away);
    player.Do("foreground");
    player.Run(3);
    const bool shown = player.SeesAd();
    if (shown) player.Back();
    player.Run(1);
    return shown;
}

TEST(AdsJourney, ConsentIsAskedOnceAndItsAnswerGovernsAnalytics) {
    for (const std::string answer : {"Accept", "Decline"}) {
        SCOPED_TRACE(answer);
        Player player;
        player.brushesAdsAside = false;
        player.Tap(answer);
        player.Run(1);
        EXPECT_FALSE(player.CanTap(answer));

        player.Restart();
        player.Set("CurrentLevelActiveNo", 4);
        // Counted after the restart, so that reports from the first run don't pass for an effect
        // of the answer.
        const size_t before = Reports(player).size();
        player.Run(2);
        EXPECT_FALSE(player.CanTap(answer));
        player.brushesAdsAside = true;
        player.WaitForScene("LevelScene");
        VisitEventsTab(player);
        // Works both ways: after Accept the file must have grown, after Decline it must not have.
        EXPECT_EQ(Reports(player).size() > before, answer == "Accept");
    }
}

TEST(AdsJourney, ConsentCanBeWithdrawnInTheSettings) {
    Player player;
    player.StartAtHome();
    for (const char* button : {"TopBar/Menu", "Settings", "Social"}) player.Tap(button);
    player.WaitUntil("the privacy button", [&] {
        player.Do("wheel", {{"at", {270, 600}}, {"notches", -1}});
        return player.CanTap("Privacy Options");
    });
    player.brushesAdsAside = false;
    player.Tap("Privacy Options");
    player.Tap("Decline");
    player.Run(1);
    // Taken after the Decline, as the taps up to it may still be reported. The visit to the events
    // tab below is what gives a report its chance.
    const size_t before = Reports(player).size();
    player.Tap("Close");
    VisitEventsTab(player);
    EXPECT_EQ(Reports(player).size(), before);
}

TEST(AdsJourney, AFailedConsentUpdateAsksAgainAtTheNextStart) {
    Player player;
    player.Fail("consent");
    player.Run(2);
    EXPECT_FALSE(player.CanTap("Accept"));
    player.Restart();
    player.Run(2);
    EXPECT_TRUE(player.CanTap("Accept"));
}

TEST(AdsJourney, ARewardedAdPaysOnceAndOnlyWhenWatched) {
    Player player;
    player.StartAtHome();
    OpenFreeChest(player);
    const int coins = player.Coins();

    player.Tap("Watch");
    player.Run(2);
    player.Tap("Ad/Close");
    player.Run(2);

    // The first Watch meets the ad that fails to open and must stay quiet. With the next loads
    // failing too, the second Watch has no ad to show, and only then does the toast come.
    player.Fail("ad.show");
    player.Fail("ad.load", 3);
    player.Tap("Watch");
    player.Run(1);
    EXPECT_FALSE(player.Sees("Ads Not Ready. Please try again.")) << "an ad that fails to open is no reason to toast";
    player.Run(1);
    player.Tap("Watch");
    player.WaitFor("Ads Not Ready. Please try again.");
    player.Run(2);
    EXPECT_EQ(player.Coins(), coins);

    player.Tap("Watch");
    player.WatchAd();
    player.WaitFor("Take Your Reward!");
    player.Run(5);
    // The restart before the count shows that the reward was saved, and that the next start
    // doesn't pay it again.
    player.Restart();
    EXPECT_EQ(player.Coins(), coins + 20);
    EXPECT_EQ(player.Get("wahtchaddData"), 1);
}

TEST(AdsJourney, ARewardedAdPaysHalfASecondAfterItIsEarnedWhileItIsStillOpen) {
    Player player;
    player.StartAtHome();
    player.Run(8);
    const int before = player.Coins();
    // Stops as soon as the reward is earned, with the ad still open and nothing waited for since;
    // the callers decide whether the half second passes.
    const auto earnTripledCoins = [&] {
        player.Tap("Free");
        player.Tap("Collect");
        player.Tap("Claim x3");
        player.WaitFor("Reward earned");
    };
    earnTripledCoins();
    player.Run(0.6);
    EXPECT_TRUE(player.SeesAd());
    EXPECT_EQ(player.Coins(), before + 90);
    // A quit with the ad still open keeps what it paid, and pays what it owes.
    player.Restart();
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Coins(), before + 90);
    player.Skip(4 * Player::Hour + 1);
    earnTripledCoins();
    // Unlike the first round, this quit comes before the half second is over. The reward is still
    // owed then, and the next start must pay it: 90 from the first round and 90 from this one make
    // 180.
    player.Restart();
    EXPECT_EQ(player.Coins(), before + 180);
}

TEST(AdsJourney, TheFifthAdPaysTheLargeChestAndStartsOver) {
    Player player;
    player.StartAtHome();
    // Four ads already watched make the next one the fifth: it pays 60 where the first pays 20,
    // and the count goes from 4 back to 0.
    player.Set("wahtchaddData", 4);
    OpenFreeChest(player);
    const int coins = player.Coins();
    player.Tap("Watch");
    player.WatchAd();
    EXPECT_EQ(player.Coins(), coins + 60);
    EXPECT_EQ(player.Get("wahtchaddData"), 0);
}

TEST(AdsJourney, AnAppOpenAdFollowsTheHomeButtonEvenOnceTheLoadedOneHasExpired) {
    Player player;
    player.StartAtHome();
    EXPECT_TRUE(AdFollowsTheHomeButton(player));

    // After five hours the loaded ad is too old to show, and the failed load leaves no other in
    // its place. The failure is used up by then, so the next return has an ad again.
    player.Fail("ad.load");
    EXPECT_FALSE(AdFollowsTheHomeButton(player, 5 * Player::Hour)) << "the stale ad was shown";
    EXPECT_TRUE(AdFollowsTheHomeButton(player));
    VisitEventsTab(player);
    EXPECT_FALSE(player.Sees("Dunmarrow"));
}

TEST(AdsJourney, AStartAdThatFailsToShowDoesNotHoldTheGame) {
    Player player;
    player.brushesAdsAside = false;
    player.Fail("ad.show");
    player.StartAtHome();
    EXPECT_FALSE(player.SeesAd());
}

/// What the level's clock shows.
int SecondsLeft(Player& player) {
    // The look needs a name of its own: looping over a part of a temporary could leave the loop
    // reading freed memory.
    const Player::Json look = player.Do("look");
    for (const Player::Json& each : look["texts"]) {
        const std::string text = each["text"];
        // The whole text must be a clock, so a label that merely contains one is passed over;
        // "1:35" gives 1 * 60 + 35 = 95.
        if (std::smatch clock; std::regex_match(text, clock, std::regex(R"((\d+):(\d\d))")))
            return std::stoi(clock[1]) * 60 + std::stoi(clock[2]);
    }
    // Returning 0 instead would let the check that the clock runs again pass with no clock on
    // screen.
    throw std::runtime_error("No clock shows");
}

TEST(AdsJourney, ABubblePaysThroughTheChestAndNoAdCostsTheLevelTime) {
    Player player;
    player.StartAtHome();
    StartLevel(player);
    player.WaitUntil("a bubble", [&] { return player.CanTap("AdBubble"); }, 60);
    const int before = SecondsLeft(player);
    const Player::Json look = player.Do("look");
    for (const Player::Json& button : look["buttons"]) {
        if (button["path"].get<std::string>().ends_with("AdBubble")) player.TapRect(button["rect"]);
    }
    player.WatchAd();
    player.WaitFor("Take Your Reward!");
    player.Run(10);
    player.Tap("Tap to claim");
    player.WaitUntil("the chest to go", [&] { return !player.Sees("Take Your Reward!"); });
    player.Run(2);

    player.Do("background");
    player.Do("foreground");
    player.Run(20);
    ASSERT_TRUE(player.SeesAd());
    player.Back();
    // Over thirty seconds have run since `before`, nearly all under the chest or an ad. From 90
    // the clock may read 86 at the lowest here, and after six more seconds of play 84 at the
    // highest.
    EXPECT_GE(SecondsLeft(player), before - 4);
    player.Run(6);
    EXPECT_LE(SecondsLeft(player), before - 6) << "the clock never started again";
}

// Clears the key first and then looks whether the win wrote it again, so an ad from an earlier win
// doesn't count.
bool AnAdFollowsAWin(Player& player) {
    player.Set("isAdShowedKey", nullptr);
    WinLevel(player);
    return !player.Get("isAdShowedKey").is_null();
}

TEST(AdsJourney, InterstitialsKeepTheirGapAndEndWithNoAds) {
    Player player;
    player.StartAtHome(8);
    EXPECT_FALSE(AnAdFollowsAWin(player));
    player.Skip(120);
    player.Run(2);
    EXPECT_TRUE(AnAdFollowsAWin(player));
    EXPECT_FALSE(AnAdFollowsAWin(player));

    player.Set("NoAds_PurchasedKey", 1);
    // The gap is let pass once more, so that only the purchase can be what keeps the ad away.
    player.Skip(120);
    EXPECT_FALSE(AnAdFollowsAWin(player));
}

TEST(AdsJourney, ARemoteValueShortensTheGapWhateverAnUnreadableOneSays) {
    Player player;
    player.StartAtHome();
    player.Do("config", {{"key", "interstitial_on_popup"}, {"value", "maybe"}});
    player.Do("config", {{"key", "interstitial_gap"}, {"value", "5"}});
    // The values are set while the game runs; the restart lets it begin with them. The win below
    // then brings an ad without the 120 skipped seconds that the default gap is given above.
    player.Restart();
    player.WaitForScene("LevelScene");
    player.ExpectError("interstitial_on_popup");
    EXPECT_TRUE(player.CanTap(Banner));
    EXPECT_TRUE(AnAdFollowsAWin(player));
}

TEST(AdsJourney, TheBannerCoversNoControlAndNoAdsLeavesOnlyRewardedOnes) {
    Player player;
    player.StartAtHome();
    ASSERT_TRUE(player.CanTap(Banner));
    const Player::Json look = player.Do("look");
    for (const Player::Json& button : look["buttons"]) {
        if (button["path"].get<std::string>().ends_with(Banner)) continue;
        // Top plus height is the button's lower edge. It may reach 960 * 0.93 = 892.8, with one
        // unit for rounding, which keeps the lowest 7 percent of the screen for the banner.
        EXPECT_LE(button["rect"][1].get<double>() + button["rect"][3].get<double>(), 960 * 0.93 + 1) << button["path"];
    }

    player.Tap("No Ads");
    player.Tap("no_ads");
    player.Tap("Buy");
    player.Run(5);
    // Stops the test here if the purchase failed, as the missing ads expected below would mean
    // nothing without it.
    ASSERT_EQ(player.Get("NoAds_PurchasedKey"), 1);
    EXPECT_FALSE(player.CanTap(Banner));
    EXPECT_FALSE(AdFollowsTheHomeButton(player));
    OpenFreeChest(player);
    player.Tap("Watch");
    player.WatchAd();
    EXPECT_EQ(player.Get("wahtchaddData"), 1);
}

}  // namespace
}  // namespace dm
