/*
 * Plays through the daily reward, the spin wheel, the daily quests and the play-time goals by
 * tapping their panels and reading saved keys back. `Restart` and `ComeBack` bring the player back
 * after an absence, while `Skip` moves the clock under a running game. Rewards are mostly measured
 * as a difference in `Coins` or `Wealth`, so the figure before is read once `ComeBack` has cleared
 * the greeting.
 */
#include "journeys/play.hpp"

namespace dm {
namespace {

using Json = Player::Json;

/// Until the first rewarded ad has loaded.
void WaitForAds(Player& player) {
    player.Run(6);
}

// An `away` of 0 is a plain restart. The greeting does not follow every absence, so it is tapped
// only when seen; left standing, it would be in the way of the home page's buttons.
void ComeBack(Player& player, double away) {
    player.Restart(away);
    player.WaitForScene("LevelScene");
    WaitForAds(player);
    if (player.Sees("Tap to claim")) player.Tap("Tap to claim");
}

/// Coins and boosters together.
int Wealth(Player& player) {
    // A reward may be a booster in place of coins. Each booster counts as 1 here, so a gift of one
    // hint and a gift of one coin both raise the sum by 1.
    int sum = 0;
    for (const char* key : {"CoinsStorage", "HintBoosterStorage", "TimeFreezeBoosterStorage", "MagicWandStorage"})
        sum += player.Get(key).get<int>();
    return sum;
}

// The ad must have loaded, so `WaitForAds` or `ComeBack` comes first.
void ClaimDailyReward(Player& player) {
    player.Tap("DailyReward");
    player.Tap("Claim");
    player.WatchAd();
}

// The key holds JSON as text, hence the `dump`. The restart makes the game read the planted set,
// and `date` must match the game's current day, or a new set takes its place.
void StoreQuests(Player& player, const Json& quests, const std::string& date = "03/02/2026 09:00:00") {
    player.Set("dailyQuestData", Json{{"storedRunningEvents", quests}, {"taskDate", date}}.dump());
    ComeBack(player, 0);
}

Json StoredQuests(Player& player) {
    return Json::parse(player.Get("dailyQuestData").get<std::string>())["storedRunningEvents"];
}

TEST(DailyBonusJourney, PaysOnceADayAndStartsOverAfterAMissedOne) {
    Player player;
    player.StartAtHome();
    WaitForAds(player);
    struct Visit {
        int daysAway, reward, streak;
    };
    // The first claim pays 20, the next two days pay 1 and 30, and after two days away the row
    // starts over at 20 with a streak of 1. The best streak stays 3.
    for (const auto [daysAway, reward, streak] : {Visit{0, 20, 1}, {1, 1, 2}, {1, 30, 3}, {2, 20, 1}, {1, 1, 2}}) {
        ComeBack(player, daysAway * Player::Day);
        const int before = Wealth(player);
        ClaimDailyReward(player);
        // Killed right after the ad, the game has to have the reward saved already.
        player.KillAndRestart();
        player.WaitForScene("LevelScene");
        EXPECT_EQ(Wealth(player), before + reward);
        EXPECT_EQ(player.Get("dailyRewardStreak"), streak);
        player.Tap("DailyReward");
        player.WaitFor("Next reward in");
        EXPECT_FALSE(player.CanTap("Claim"));
    }
    EXPECT_EQ(player.Get("bestDailyRewardStreak"), 3);
}

TEST(DailyBonusJourney, TheLastDayPaysAfterAnAdThatDidNotAndThenWraps) {
    Player player;
    player.StartAtHome();
    player.Set("dailyRewardIndexNew", 27);
    WaitForAds(player);
    ClaimDailyReward(player);
    ComeBack(player, Player::Day);
    const int coins = player.Coins();

    player.Tap("DailyReward");
    player.Tap("Claim");
    // The ad closed early must pay nothing and leave the claim open. Had both claims paid, the
    // coins would be up by 800 and not 400.
    player.Tap("Ad/Close");
    player.Run(2);
    player.Tap("Claim");
    player.WatchAd();
    EXPECT_EQ(player.Coins(), coins + 400);
    EXPECT_EQ(player.Get("dailyRewardIndexNew"), 1);
}

TEST(DailyBonusJourney, AnOpenPanelClosesWhenItsDayRunsOut) {
    Player player;
    player.StartAtHome();
    player.Tap("DailyReward");
    EXPECT_TRUE(player.CanTap("Claim"));
    player.Skip(Player::Day);
    player.Run(2);
    EXPECT_FALSE(player.CanTap("Claim"));
    EXPECT_EQ(player.Get("dailyRewardStreak"), 0);
}

TEST(DailiesJourney, EachPaysOnceADayOverAWeekWithOneDayMissed) {
    Player player;
    player.StartAtHome();
    int streak = 0;
    for (const int daysAway : {0, 1, 1, 2, 1, 1}) {
        player.Restart(daysAway * Player::Day + 600);
        player.WaitForScene("LevelScene");
        WaitForAds(player);
        EXPECT_EQ(player.Sees("Welcome Back!"), daysAway > 0);
        if (daysAway > 0) player.Tap("Tap to claim");

        Json quests = Json::parse(player.Get("dailyQuestData").get<std::string>());
        for (const Json& quest : quests["storedRunningEvents"]) EXPECT_EQ(quest["rewardCollected"], false);
        // Which quests are drawn is not fixed, so the first is filled far past its goal to have
        // one to claim in each round. `ComeBack` then makes the game read it.
        quests["storedRunningEvents"][0]["collectedAmount"] = 100'000;
        player.Set("dailyQuestData", quests.dump());
        ComeBack(player, 0);

        const std::pair<const char*, const char*> claims[] = {
            {"DailyReward", "Claim"}, {"Free", "Collect"}, {"Spin", "Free Spin"}, {"Quests", "Claim"}};
        for (const auto& [panel, claim] : claims) {
            const int before = Wealth(player);
            player.Tap(panel);
            player.Tap(claim);
            // This compares pointers, not letters: it holds because `panel` comes from the same
            // array as `claims[0]`.
            if (panel == claims[0].first) player.WatchAd();
            player.Tap("Tap to claim");
            EXPECT_GT(Wealth(player), before) << panel;
            player.Tap("Close");
        }
        // Days away of 0, 1, 1, 2, 1, 1 give streaks of 1, 2, 3, 1, 2, 3.
        streak = daysAway > 1 ? 1 : streak + 1;
        EXPECT_EQ(player.Get("dailyRewardStreak"), streak);

        ComeBack(player, 0);
        for (const auto& [panel, claim] : claims) {
            player.Tap(panel);
            // The panel needs a moment to open; checked sooner, the claim could be missing merely
            // because the panel is not up yet.
            player.Run(0.6);
            EXPECT_FALSE(player.CanTap(claim)) << panel;
            player.Tap("Close");
        }
    }
}

TEST(SpinWheelJourney, FreeThenForAnAdThenOnlyForCoinsEvenLateAtNight) {
    Player player;
    player.StartAtHome();
    player.Set("FreeSpinCountKey", 2);
    ComeBack(player, 13.2 * Player::Hour);
    player.Tap("Spin");
    for (int spin = 0; spin < 2; ++spin) {
        const int before = Wealth(player);
        player.Tap("Free Spin");
        player.Tap("Tap to claim");
        EXPECT_GT(Wealth(player), before);
    }

    // With the free spins gone, a spin costs an ad. The ad closed early gives none, so the button
    // has to be there for a second try.
    player.Tap("Spin Again");
    player.Tap("Ad/Close");
    player.Run(1);
    player.Tap("Spin Again");
    player.WatchAd();
    player.Tap("Tap to claim");

    player.Set("CoinsStorage", 149);
    player.Tap("PremiumSpin");
    player.WaitFor("Not enough coins!");
    player.Set("CoinsStorage", 150);
    const int spent = player.Get("Spend_Coin").is_null() ? 0 : player.Get("Spend_Coin").get<int>();
    player.Tap("PremiumSpin");
    player.Tap("Tap to claim");
    EXPECT_EQ(player.Get("Spend_Coin"), spent + 150);

    ComeBack(player, Player::Day);
    player.Tap("Spin");
    player.WaitFor("Your free spin is ready!");
}

TEST(SpinWheelJourney, TheBoosterWheelIsPaidInCoinsAndLeavesTheFreeSpin) {
    Player player;
    player.StartAtHome();
    WaitForAds(player);
    player.Tap("Spin");
    player.Tap("BoosterWheel");
    player.WaitFor("A booster on every slice");
    player.Set("CoinsStorage", 99);
    player.Tap("BoosterSpin");
    player.WaitFor("Not enough coins!");

    player.Set("CoinsStorage", 100);
    const int before = Wealth(player);
    // The time of the last free spin tells the wheels apart: the booster spin must leave it alone,
    // the free one must change it.
    const Json lastFreeSpin = player.Get("LastFreeSpinTimeKey");
    player.Tap("BoosterSpin");
    player.Tap("Tap to claim");
    EXPECT_GT(Wealth(player), before - 100);
    // All 100 coins went into the spin, so what is left is the prize alone: 500 coins, or none
    // when it was a booster.
    EXPECT_TRUE(player.Coins() == 0 || player.Coins() == 500);
    EXPECT_EQ(player.Get("LastFreeSpinTimeKey"), lastFreeSpin);

    player.Tap("Variation");
    player.Tap("Free Spin");
    player.Tap("Tap to claim");
    EXPECT_NE(player.Get("LastFreeSpinTimeKey"), lastFreeSpin);
}

TEST(SpinWheelJourney, OneCongratulationADayAndTheThirdWinsASpin) {
    Player player;
    player.StartAtHome();
    for (int day = 0; day < 3; ++day) {
        ComeBack(player, day == 0 ? 0 : Player::Day);
        player.Tap("Spin");
        player.Tap("Congratulate");
        EXPECT_FALSE(player.CanTap("Congratulate"));
    }
    EXPECT_TRUE(player.Sees("You Won Free Spin"));
    EXPECT_EQ(player.Get("FreeSpinCountKey"), 2);
}

TEST(DailyQuestsJourney, QuestsAdvanceFromPlayPayOnceSwapForAnAdAndRenewAtMidnight) {
    Player player;
    player.StartAtHome();
    // Quest 10 is one step short at 4, and the won level completes it. Claimed, it goes to the
    // end, which leaves 0, 4, 10; the swap then replaces quest 0 at the front.
    StoreQuests(player, {{{"id", 10}, {"collectedAmount", 4}}, {{"id", 0}}, {{"id", 4}}});
    WinLevel(player);
    // The level's finds and its win are counted for the run, and become progress when the quests are looked at.
    EXPECT_EQ(StoredQuests(player)[1].value("collectedAmount", 0), 0);

    const int coins = player.Coins();
    player.Tap("Quests");
    EXPECT_GT(StoredQuests(player)[1]["collectedAmount"], 0);
    player.Tap("Claim");
    ComeBack(player, 0);
    EXPECT_EQ(player.Coins(), coins + 50);
    player.Tap("Quests");
    player.Tap("Swap");
    player.WatchAd();
    EXPECT_FALSE(player.CanTap("Claim"));
    const Json swapped = StoredQuests(player);
    ASSERT_EQ(swapped.size(), 3u);
    EXPECT_NE(swapped[0]["id"], 0);
    EXPECT_EQ(swapped[2]["rewardCollected"], true);

    // Midnight passes while the game runs, and the set is renewed without a restart, the claimed
    // quest included.
    player.Skip(14 * Player::Hour);
    player.Run(2);
    const Json renewed = StoredQuests(player);
    ASSERT_EQ(renewed.size(), 3u);
    for (const Json& quest : renewed)
        EXPECT_EQ(quest, (Json{{"id", quest["id"]}, {"collectedAmount", 0}, {"rewardCollected", false}}));
}

/// Where a quest's card shows its name.
double QuestTop(Player& player, const std::string& name) {
    const Json look = player.Do("look");
    for (const Json& shown : look["texts"])
        if (shown["text"] == name) return shown["rect"][1].get<double>();
    ADD_FAILURE() << "no quest " << name << ": " << player.Describe();
    return 0;
}

/// What the Events tab's badge counts.
int EventsWaiting(Player& player) {
    const Json look = player.Do("look");
    for (const Json& button : look["buttons"]) {
        if (button["path"].get<std::string>().ends_with("TabBar/Events/Events"))
            return std::stoi(button["label"].get<std::string>());
    }
    return 0;
}

// The ad of the swap advances the ad quest and then swaps it: two redraws of the cards.
TEST(DailyQuestsJourney, TheEventsBadgeCountsACompletedQuestOnceAndLetsItGoOnItsClaim) {
    Player player;
    player.StartAtHome();
    // Two quests are complete, and quest 9 is the one left to swap. Other events may count in the
    // badge too, so the test compares with the number it started from.
    StoreQuests(player, {{{"id", 4}, {"collectedAmount", 3}}, {{"id", 10}, {"collectedAmount", 5}}, {{"id", 9}}});
    const int waiting = EventsWaiting(player);
    player.Tap("Quests");
    player.Tap("Swap");
    player.WatchAd();
    EXPECT_NE(StoredQuests(player)[2]["id"], 9);
    EXPECT_EQ(EventsWaiting(player), waiting);

    // The claimed card keeps its place under the chest, and slides down once the chest has paid.
    const double top = QuestTop(player, "Use 3 hints");
    player.Tap("Claim");
    EXPECT_EQ(QuestTop(player, "Use 3 hints"), top);
    player.Tap("Tap to claim");
    player.WaitUntil(
        "the claimed card's slide", [&] { return player.Run(0.5), QuestTop(player, "Use 3 hints") > top; });
    player.Tap("Close");
    EXPECT_EQ(EventsWaiting(player), waiting - 1);
}

TEST(DailyQuestsJourney, AnUnknownQuestOrLastYearsSetIsDrawnAnew) {
    Player player;
    player.StartAtHome();
    // One quest goes in each time, so a count of three shows that a new set was drawn.
    StoreQuests(player, {{{"id", 77}}});
    EXPECT_EQ(StoredQuests(player).size(), 3u);
    StoreQuests(player, {{{"id", 10}}}, "03/02/2025 09:00:00");
    EXPECT_EQ(StoredQuests(player).size(), 3u);
}

TEST(PlayTimeJourney, OnlyActiveMinutesCountAndTheRunIsRecorded) {
    Player player;
    player.StartAtHome();
    player.Tap("PlayTime");
    // These 200 seconds would pass the 3-minute goal if idle time counted.
    player.Run(200);
    EXPECT_FALSE(player.CanTap("Claim"));
    // A chest of three tells what it takes, as a single reward does.
    for (const int minutes : {10, 30}) {
        const std::string goal = std::to_string(minutes) + "Min";
        player.WaitUntil(goal, [&] {
            if (player.CanTap(goal)) return true;
            player.Do("wheel", {{"at", {270, 500}}, {"notches", 1}});
            return false;
        });
        player.Tap(goal);
        player.WaitFor("You Need to play continues " + std::to_string(minutes) + " min to unlock this reward!");
    }
    player.WaitUntil("the first goal", [&] {
        if (player.CanTap("3Min")) return true;
        player.Do("wheel", {{"at", {270, 500}}, {"notches", -1}});
        return false;
    });

    for (int minute = 0; minute < 2; ++minute) {
        // A tap at the start of each minute keeps the player active, so that these minutes count.
        player.Tap("Milestone");
        player.Run(60);
    }
    player.Do("tap", {{"at", {270, 150}}});
    const int coins = player.Coins();
    player.Tap("Claim");
    EXPECT_EQ(player.Coins(), coins + 15);
    EXPECT_EQ(player.Get("onlineRewardHighestStreak"), 3);
    EXPECT_TRUE(player.Sees("Min3")) << player.Describe();
    player.WatchAd();
    player.Tap("Tap to claim");
    player.Run(1);
    EXPECT_FALSE(player.CanTap("Claim"));

    ComeBack(player, 0);
    // The whole run counts here, idle time too: 200 seconds and twice 60 make at least 320. With
    // one run on record, the shortest and the longest are the same.
    EXPECT_GT(player.Get("MinPlayTimeKey"), 300);
    EXPECT_EQ(player.Get("MinPlayTimeKey"), player.Get("MaxPlayTimeKey"));
}

}  // namespace
}  // namespace dm
