/*
 * Plays the shop, the offers, the treasure and the passes by taps and compares the stored balances
 * with sums that the tests spell out. Each test starts a Player of its own, brings it to a known
 * state through StartAtHome, StartWith or Open, and as a rule reads the coins before it acts, so
 * that an expected balance is that amount plus what the steps pay. Restarts, kills and jumps of
 * the clock between the steps show whether a grant was stored and whether it is paid a second
 * time.
 */
#include <algorithm>
#include <cctype>
#include <limits>
#include <map>

#include "base/math.hpp"
#include "journeys/play.hpp"

namespace dm {
namespace {

using Json = Player::Json;

/// Until the cart has gone.
void Buy(Player& player, const std::string& product) {
    player.Tap(product);
    player.Tap("Buy");
    // Callers tap what lies behind the cart as soon as this returns, so the wait has to outlast
    // it.
    player.Run(5);
}

// Turns the wheel by one notch after each look that finds the button out of reach. It scrolls one
// way only, so a caller has to ask for buttons in the order in which the list holds them.
void ScrollTo(Player& player, const std::string& button) {
    player.WaitUntil(button, [&] {
        if (player.CanTap(button)) return true;
        player.Do("wheel", {{"at", {270, 600}}, {"notches", -1}});
        return false;
    });
}

// The values are written before the scene is awaited, because offers that come up by themselves on
// arrival judge by them: a PiggyBankStorage of 5000 brings up its popup without a tap.
void StartWith(Player& player, int level, const Json& values) {
    player.Do("seed", {{"level", level}});
    for (const auto& [key, value] : values.items()) player.Set(key, value);
    player.WaitForScene("LevelScene");
}

TEST(ShopJourney, EveryProductGrantsWhatItsCardShowsOnce) {
    // What one purchase must add to the coins and to the stored hints. The other boosters of a
    // pack are not covered here.
    struct Card {
        const char* id;
        int coins, hints;
    };
    constexpr Card Cards[] = {{"Coinbundle_1", 1000, 0}, {"Coinbundle_2", 5000, 0}, {"Coinbundle_3", 10000, 0},
        {"Coinbundle_4", 22000, 0}, {"Coinbundle_5", 42000, 0}, {"Coinbundle_6", 85000, 0}, {"beginner_bundle", 800, 1},
        {"MiniCandy_Bundle", 1700, 2}, {"Candy_bundle", 5500, 5}, {"Super_bundle", 12500, 10},
        {"mega_bundle", 26000, 20}, {"Giant_bundle", 54000, 40}, {"Champian_bundle", 70000, 50},
        {"Helpful_Pack", 0, 12}, {"Success_Pack", 0, 5}, {"Bonus_Pack", 0, 15}};
    Player player;
    player.StartAtHome();
    int coins = player.Coins(), hints = player.Get("HintBoosterStorage");
    player.Tap("Shop");
    player.Run(2);
    for (const Card& card : Cards) {
        ScrollTo(player, card.id);
        Buy(player, card.id);
        // The expectation also moves the running total on: after the first two cards it is the
        // start plus 1000 + 5000. Checking after each purchase ties a wrong grant to its product.
        EXPECT_EQ(player.Coins(), coins += card.coins) << card.id;
        EXPECT_EQ(player.Get("HintBoosterStorage"), hints += card.hints) << card.id;
    }
    // None of the products above is no_ads, yet buying them sets this flag too, which takes the No
    // Ads button off the home page.
    EXPECT_EQ(player.Get("NoAds_PurchasedKey"), 1);
    player.Tap("Close");
    player.Run(1);
    EXPECT_FALSE(player.CanTap("No Ads"));
}

/// The count on each booster's card in the open backpack: the number nearest to the left of its name.
std::map<std::string, std::string> BackpackCounts(Player& player) {
    const Json texts = player.Do("look")["texts"];
    // A rect is left, top, width and height: {100, 200, 60, 20} has its middle at (130, 210).
    const auto middle = [](const Json& text) {
        return Vec2(text["rect"][0].get<float>() + text["rect"][2].get<float>() / 2,
            text["rect"][1].get<float>() + text["rect"][3].get<float>() / 2);
    };
    std::map<std::string, std::string> counts;
    for (const Json& name : texts) {
        const std::string booster = name["text"];
        if (booster != "Hint" && booster != "Time Freeze" && booster != "Magic Wand") continue;
        const float height = name["rect"][3];
        // Starts afresh for each name. A booster with no number near it gets no entry at all, so
        // the comparison of the whole map fails instead of reading a zero.
        float nearest = std::numeric_limits<float>::max();
        for (const Json& count : texts) {
            const std::string text = count["text"];
            const Vec2 away = middle(count) - middle(name);
            // all_of holds for an empty text, hence the separate check. The number's middle may
            // not lie right of the name's, nor more than two text heights above or below it: 40
            // pixels for a name 20 high.
            if (text.empty() || !std::ranges::all_of(text, ::isdigit) || away.x > 0 || std::abs(away.y) > 2 * height)
                continue;
            if (glm::length(away) < nearest) {
                nearest = glm::length(away);
                counts[booster] = text;
            }
        }
    }
    return counts;
}

TEST(ShopJourney, TheBackpackShowsTheBoostersHeldAndFollowsAPurchaseAcrossARestart) {
    Player player;
    // Three different counts, so that a number read from the wrong card cannot pass.
    StartWith(player, 11, {{"HintBoosterStorage", 3}, {"TimeFreezeBoosterStorage", 0}, {"MagicWandStorage", 2}});
    player.Tap("Shop");
    player.Run(2);
    player.Tap("Backpack");
    player.Run(1);
    using Counts = std::map<std::string, std::string>;
    // The parentheses around the map keep the commas in its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(BackpackCounts(player), (Counts{{"Hint", "3"}, {"Time Freeze", "0"}, {"Magic Wand", "2"}}));
    player.Back();
    player.Run(1);
    ScrollTo(player, "Success_Pack");
    Buy(player, "Success_Pack");

    player.Restart();
    player.WaitForScene("LevelScene");
    player.Tap("Shop");
    player.Run(2);
    player.Tap("Backpack");
    player.Run(1);
    // Success_Pack adds five of each booster: 3 + 5, 0 + 5 and 2 + 5. They are read after a
    // restart, so they come from what was stored.
    EXPECT_EQ(BackpackCounts(player), (Counts{{"Hint", "8"}, {"Time Freeze", "5"}, {"Magic Wand", "7"}}));
}

TEST(ShopJourney, ACancelledFailedOrOfflinePurchaseGrantsNothingAndFreesTheScreen) {
    Player player;
    player.StartAtHome();
    const int before = player.Coins();
    player.Tap("Shop");
    player.Tap("Coinbundle_1");
    player.Tap("Cancel");
    player.Tap("OK");

    player.Fail("purchase");
    // Reaching the product again is itself a check: the cancelled purchase before must have left
    // nothing over the shop.
    player.Tap("Coinbundle_1");
    player.WaitFor("no charges were made");
    player.Tap("OK");

    // Being offline comes last, since nothing in this test goes online again.
    player.Do("online", {{"on", false}});
    player.Tap("Coinbundle_1");
    player.WaitFor("There is no internet access");
    EXPECT_EQ(player.Coins(), before);
    // Compared by inequality because the key may never have been written; an unset value passes as
    // well.
    EXPECT_NE(player.Get("NoAds_PurchasedKey"), 1);
}

TEST(ShopJourney, AnOrderThatAKillLeftOpenIsDeliveredOnce) {
    Player player;
    player.StartAtHome();
    const int before = player.Coins();
    player.Set("device.storeOrders", R"({"ordersTaken":2,"pending":[{"id":"1","productId":"Coinbundle_1","quantity":2},
        {"id":"2","productId":"treasure_large_1","quantity":1}]})");
    // The first start delivers both orders, 2 * 1000 + 3200 = 5200 coins. The second must find
    // none left, so the same sum is expected again. As each round begins with a kill, the delivery
    // has to be stored within the second that the game runs after arriving.
    for (int start = 0; start < 2; ++start) {
        player.KillAndRestart();
        player.WaitForScene("LevelScene");
        player.Run(1);
        EXPECT_EQ(player.Coins(), before + 2 * 1000 + 3200);
    }
}

TEST(ShopJourney, AKillAtAnyMomentOfAPurchaseLeavesTheGoodsOnceOrNoOrder) {
    Player player;
    player.StartAtHome();
    const int before = player.Coins();
    // The store's own record, kept as JSON text. Before the first order there may be none; the
    // empty object then lets the value() calls below fall back to no orders taken and none
    // pending.
    const auto ledger = [&] {
        const Json stored = player.Get("device.storeOrders");
        return stored.is_string() ? Json::parse(stored.get<std::string>()) : Json::object();
    };
    // A negative time kills the game while the store is still asking.
    for (const double seconds : {-1.0, 0.0, 0.02, 0.1, 0.3, 0.6, 1.5, 3.0}) {
        player.Tap("Shop");
        player.Tap("Coinbundle_1");
        if (seconds >= 0) player.Tap("Buy");
        // The run lasts at least 0.02 seconds, even for the negative entry. The last argument
        // grows with the distance from zero: 0 for 0.0, 4000 for -1.0 and 6000 for 1.5, which
        // spreads the kills over the purchase.
        player.KillDuring("run", {{"seconds", std::max(seconds, 0.02)}}, static_cast<int>(std::abs(seconds) * 4000));
        player.WaitForScene("LevelScene");
        player.Run(6);
        // Whichever side of the order the kill fell on, the coins must match the orders that the
        // store has taken, 1000 for each. An assertion ends the test here, as later rounds build
        // on the same balance and ledger.
        ASSERT_EQ(player.Coins(), before + 1000 * ledger().value("ordersTaken", 0)) << seconds;
        ASSERT_TRUE(ledger().value("pending", Json::array()).empty()) << seconds;
    }
    // Without this, a test whose kills all came before an order was taken would pass with nothing
    // bought.
    EXPECT_GT(player.Coins(), before);
}

TEST(ShopJourney, TheFreePackPaysForAnAdAndTheNoAdsOfferEndsThem) {
    Player player;
    player.StartAtHome();
    const int before = player.Coins();
    // An ad has to be fetched before it can be watched, which takes some seconds of running.
    player.Run(6);
    player.Tap("Shop");
    player.Tap("Free Pack");
    player.Run(0.3);
    EXPECT_FALSE(player.Sees("Watch a Recommended ad"));
    player.Tap("Watch Ad");
    player.WatchAd();
    player.Tap("Tap to claim");
    EXPECT_EQ(player.Coins(), before + 100);

    player.Tap("Close");
    player.Tap("No Ads");
    Buy(player, "no_ads");
    // The no_ads product pays 500 coins of its own, on top of the free pack's 100.
    EXPECT_EQ(player.Coins(), before + 100 + 500);
    EXPECT_EQ(player.Get("NoAds_PurchasedKey"), 1);
    EXPECT_TRUE(player.CanTap("Play"));
    EXPECT_FALSE(player.CanTap("No Ads"));
}

TEST(ShopJourney, AMissingBoosterIsBoughtForCoinsOrTheShopOpensOverThePausedLevel) {
    Player player;
    StartWith(player, 11, {{"MagicWandStorage", 0}, {"HintBoosterStorage", 0}, {"CoinsStorage", 100}});
    StartLevel(player);
    player.Tap("MagicWand");
    // With 100 coins this leads to the shop over the level. Once the bundle has been paid in, the
    // same button buys the wands.
    player.Tap("Buy Boosters");
    Buy(player, "Coinbundle_1");
    player.Run(60);
    player.Tap("Close");
    player.Tap("Buy Boosters");
    player.WaitFor("+3");
    // The wand is used only after the three have landed, so that the count below starts from a
    // full grant.
    player.WaitUntil("the wands to land in the bag", [&] { return !player.Sees("+3"); });
    // 100 + 1000 from the bundle leaves 200, so the three wands cost 900.
    EXPECT_EQ(player.Coins(), 200);
    player.Tap("MagicWand");
    // Three were bought and the tap just now used one.
    EXPECT_EQ(player.Get("MagicWandStorage"), 2);
    // Matches 09:50 to 09:59: the 60 seconds spent in the shop did not run off the level's clock.
    EXPECT_TRUE(player.Sees("09:5"));

    player.Tap("Hint");
    player.Tap("Free");
    player.WatchAd();
    player.Run(1);
    EXPECT_EQ(player.Get("HintBoosterStorage"), 1);
}

TEST(ShopJourney, ASceneWithoutAShopGetsAShortOneThatSeeMoreFillsUp) {
    Player player;
    player.Open("shop_fallback");
    const int before = player.Coins();
    EXPECT_FALSE(player.Sees("Bundles"));
    ScrollTo(player, "See More");
    player.Tap("See More");
    player.Run(2);
    ScrollTo(player, "MiniCandy_Bundle");
    Buy(player, "MiniCandy_Bundle");
    EXPECT_EQ(player.Coins(), before + 1700);
    player.Tap("Close");
    player.WaitUntil("the home page", [&] { return player.CanTap("Play"); });
}

TEST(ShopJourney, TheBoosterCartAndTheSaleMenuFreeTheScreen) {
    Player player;
    player.Open("shop_booster_cart");
    EXPECT_GT(player.Coins(), 5500);
    player.WaitUntil("the home page", [&] { return player.CanTap("Play"); });

    player.Open("offer_sale");
    // Read anew, as opening the booster cart may have changed the balance that this part starts
    // from.
    const int before = player.Coins();
    player.Tap("Claim");
    player.Run(2);
    player.Tap("Close");
    player.WaitUntil("the home page", [&] { return player.CanTap("Play"); });
    // Claiming on the sale menu and closing what follows pays nothing without a purchase.
    EXPECT_EQ(player.Coins(), before);
}

TEST(OffersJourney, ThePiggyBankNamesItsPriceWithoutTheStore) {
    Player player;
    // The game goes offline before the scene is reached, so the price has to show without an
    // answer from the store.
    player.Do("online", {{"on", false}});
    StartWith(player, 50, {{"PiggyBankStorage", 5000}});
    player.WaitFor("It is full!");
    player.Run(1);
    EXPECT_TRUE(player.Sees("$0.99"));
}

TEST(OffersJourney, ThePiggyBankFillsFromWinsAndIsBought) {
    Player player;
    StartWith(player, 50, {{"PiggyBankStorage", 4900}});
    WinLevel(player);
    // Read after the win, so that the level's own coins are already in and the purchase must add
    // exactly the pot's 5000.
    const int before = player.Coins();
    player.WaitFor("It is full!");
    // A full pot offers its coins on the buy button alone.
    EXPECT_FALSE(player.Sees("5000"));
    Buy(player, "piggyBankBundle");
    EXPECT_EQ(player.Coins(), before + 5000);
    EXPECT_EQ(player.Get("PiggyBankStorage"), 0);
    EXPECT_TRUE(player.CanTap("Play"));
}

TEST(OffersJourney, StarterPacksRotateWithTimeAndWithEachPurchase) {
    Player player;
    // The stored record is not valid JSON. The game must still start, with the first pack,
    // StarterPack, on offer.
    StartWith(player, 11, {{"StarterPackPersistantDataSave", "{damaged"}});
    const int before = player.Coins();
    player.Tap("Starter Pack");
    player.Tap("StarterPack");
    player.Tap("Buy");
    player.Run(0.5);
    // The counter catches up only once the cart has shown the purchase.
    EXPECT_TRUE(player.Sees(std::to_string(before)));
    player.Run(5);
    EXPECT_TRUE(player.Sees(std::to_string(before + 1200)));
    EXPECT_EQ(player.Coins(), before + 1200);
    // The panel goes on showing the pack that was bought; the next one is on offer from then on.
    EXPECT_TRUE(player.CanTap("StarterPack"));
    player.Tap("Close");
    player.Tap("Starter Pack");
    EXPECT_TRUE(player.CanTap("StarterPack_Combo"));

    // Sixteen minutes away move the offer on without a purchase, from StarterPack_Combo to the
    // Premium Pack.
    player.Restart(16 * 60);
    player.WaitForScene("LevelScene");
    player.Tap("Starter Pack");
    player.WaitFor("Premium Pack");
}

TEST(OffersJourney, EveryStarterPackGrantsItsCoins) {
    Player player;
    player.StartAtHome();
    int coins = player.Coins();
    player.Tap("Starter Pack");
    // The first entry spells out std::pair to give the list its type; the others then need only
    // braces. The order is that of the rotation, since only the pack on offer can be bought.
    for (const auto& [product, pay] : {std::pair("StarterPack", 1200), {"StarterPack_Combo", 1200},
             {"Premium_StarterPack", 3400}, {"Premium_StarterPack_Combo", 3600}, {"Exclusive_StarterPack", 7500},
             {"Exclusive_StarterPack_Combo", 8500}}) {
        Buy(player, product);
        EXPECT_EQ(player.Coins(), coins += pay) << product;
        // The panel keeps showing the pack just bought; closing and opening it brings up the next
        // one.
        player.Tap("Close");
        player.Tap("Starter Pack");
    }
    // After the sixth pack the rotation is back at the first.
    EXPECT_TRUE(player.CanTap("StarterPack"));
}

TEST(OffersJourney, TheSpecialAndTheStarterOfferEachComeUpOnceOnArrival) {
    Player player;
    StartWith(player, 19, {{"lastTimeShowedSaleOffer", 14}, {"StarterOfferPackPurchasedState", 0}});
    const int before = player.Coins();
    // Nothing is tapped to open either offer: Special_offer has to come up by itself, and
    // starter_offer after it. Together they pay 850 coins.
    Buy(player, "Special_offer");
    Buy(player, "starter_offer");
    EXPECT_EQ(player.Coins(), before + 700 + 150);

    player.Restart();
    player.WaitForScene("LevelScene");
    player.Run(3);
    // The home page's button can be reached only if neither offer has come up over it again.
    EXPECT_TRUE(player.CanTap("Play"));
}

TEST(TreasureJourney, StartsOnlyOnceTheLevelIsPastItsUnlockLevel) {
    Player player;
    player.StartAtHome(14);
    player.Run(2);
    EXPECT_FALSE(player.CanTap("Infinity Treasure"));
    // Null rather than "No": at level 14 the event has never been started, not merely ended.
    EXPECT_TRUE(player.Get("IsCurretlyRunningEndlessTreasureEvent").is_null());
    player.Set("CurrentLevelActiveNo", 15);
    player.Restart();
    player.WaitForScene("LevelScene");
    player.Run(2);
    EXPECT_TRUE(player.CanTap("Infinity Treasure"));
    EXPECT_EQ(player.Get("IsCurretlyRunningEndlessTreasureEvent"), "Yes");
}

TEST(TreasureJourney, ItsCountdownsReadAsTheEventsDo) {
    Player player;
    player.StartAtHome(15);
    // A run lasts twelve hours. Three hours away leave just under nine, shown as 08h 59m; the next
    // 8.75 hours add to them, 11.75 in all, and leave just under a quarter of an hour, shown as
    // 14m and some seconds.
    for (const auto& [away, shown] : {std::pair(3 * Player::Hour, "08h 59m"), {8.75 * Player::Hour, "14m "}}) {
        player.Restart(away);
        player.WaitForScene("LevelScene");
        player.Run(2);
        player.Tap("Infinity Treasure");
        player.WaitFor(shown);
        player.Tap("Close");
    }
}

// The chest comes at the first tap of a claim, under the finger: the second tap of a quick double tap must not take it
// before it has shown what it pays.
TEST(TreasureJourney, ADoubleTapOfAFreeCardLeavesItsChestShowingUntilItIsTapped) {
    Player player;
    player.StartAtHome(15);
    const int before = player.Coins();
    player.Tap("Infinity Treasure");
    // Looked up once, so that both taps land on the same spot whatever the first one brings up
    // there.
    const Player::Json free = player.RestingRect("CardOffer/Button Holder/Free");
    player.TapRect(free);
    player.TapRect(free);
    player.Run(2.8);
    EXPECT_TRUE(player.Sees("Take Your Reward!")) << player.Describe();
    player.Tap("Tap to claim");
    player.Run(3);
    EXPECT_FALSE(player.Sees("Take Your Reward!"));
    // One card's 30 coins: neither the second tap nor the chest's own tap pays them again.
    EXPECT_EQ(player.Coins(), before + 30);
}

TEST(TreasureJourney, IsClaimedInOrderOnceAndStartsAfreshWithItsNextRun) {
    const auto* progress = "totalSaleOfferCollectedRewardCount";
    Player player;
    player.StartAtHome(15);
    const int before = player.Coins();
    player.Tap("Infinity Treasure");
    // This bundle is the fourth offer of the chain, so tapping it first must only bring up the
    // notice.
    player.Tap("treasure_small_1");
    player.WaitFor("Claim Previous Offers First!!");
    player.Tap("CardOffer/Button Holder/Free");
    // The kill comes with the chest still unopened. The coins and the progress must both have been
    // stored at the claim, or the card would pay again or not at all.
    player.KillAndRestart();
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Coins(), before + 30);
    EXPECT_EQ(player.Get(progress), 1);

    const auto closeChest = [&] {
        player.Tap("Tap to claim");
        player.Run(3);
    };
    player.Run(5);
    player.Tap("Infinity Treasure");
    player.WaitFor("Watch Ad");
    player.Tap("Watch Ad");
    player.WatchAd();
    closeChest();
    player.Tap("CardOffer/Button Holder/Free");
    closeChest();
    Buy(player, "treasure_small_1");
    // The two free cards pay 30 and 40 and the bundle 400. The ad's card, second in the chain,
    // adds no coins but counts as a step, which makes four.
    EXPECT_EQ(player.Coins(), before + 30 + 40 + 400);
    EXPECT_EQ(player.Get(progress), 4);

    // Each absence outlasts a run of twelve hours. The first finds the run over with its progress
    // of 4 kept; the second finds a new run, which starts from 0.
    for (const int expected : {4, 0}) {
        player.Restart(13 * Player::Hour);
        player.WaitForScene("LevelScene");
        player.Run(2);
        EXPECT_EQ(player.Get(progress), expected);
        EXPECT_EQ(player.Get("IsCurretlyRunningEndlessTreasureEvent"), expected ? "No" : "Yes");
    }
}

TEST(TreasureJourney, ItsEventCardOpensItDuringARunAndItsBagsHoldWhatTheyTell) {
    const auto tapCard = [](Player& player) {
        player.Tap("Events");
        player.Run(1);
        ScrollTo(player, "Infinity Treasure Card");
        player.Tap("Infinity Treasure Card");
    };
    Player player;
    player.StartAtHome(15);
    // Setting the progress puts the chain straight at a bundle, 7 for the first and 10 for the
    // second, without claiming what comes before.
    for (const auto& [place, bundle, coins] :
        {std::tuple(7, "treasure_small_2", 600), {10, "treasure_medium_1", 1500}}) {
        player.Set("totalSaleOfferCollectedRewardCount", place);
        const int before = player.Coins();
        tapCard(player);
        player.Run(1);
        player.Tap("Gift Bag");
        // The bag has to name the same number of coins that the purchase then adds.
        player.WaitFor(std::to_string(coins));
        player.TapRect({0, 0, 4, 4});
        Buy(player, bundle);
        EXPECT_EQ(player.Coins(), before + coins);
        player.Restart();
        player.WaitForScene("LevelScene");
    }

    // Past the end of the run the card can still be tapped, but it only tells that the event is
    // over.
    player.Restart(13 * Player::Hour);
    player.WaitForScene("LevelScene");
    tapCard(player);
    player.WaitFor("Infinity Treasure has been finished");
}

TEST(TreasureJourney, ItsTabsLeadToChainsOfTheirOwnAndOnlyTheTreasuresIsKept) {
    const auto* progress = "totalSaleOfferCollectedRewardCount";
    Player player;
    player.StartAtHome(15);
    const int before = player.Coins();
    // Until then no ad has been fetched.
    player.Run(5);
    player.Tap("Infinity Treasure");
    player.Tap("Coins");
    player.Tap("Coins");
    player.Run(1);
    // The coins' chain starts with an ad; the treasure's ad lies behind a free offer.
    player.Tap("Watch Ad");
    player.WatchAd();
    player.Tap("Tap to claim");
    player.Run(3);
    EXPECT_EQ(player.Coins(), before + 50);
    // The stored progress counts the treasure's chain alone; a claim on the Coins tab leaves it as
    // it was.
    EXPECT_EQ(player.Get(progress), 0);

    player.Tap("Treasure");
    player.Run(1);
    player.Tap("CardOffer/Button Holder/Free");
    player.Tap("Tap to claim");
    // The next offer unlocks under the chest as it goes; once it has gone, the tabs answer at the first tap.
    player.Tap("Coins");
    player.Run(1);
    // The price shows the Coins tab at the offer after its ad: within one session it keeps its
    // place while the other tab is used.
    EXPECT_TRUE(player.Sees("$4.99"));
    EXPECT_EQ(player.Coins(), before + 50 + 30);
    EXPECT_EQ(player.Get(progress), 1);

    player.Restart();
    player.WaitForScene("LevelScene");
    player.Run(5);
    player.Tap("Infinity Treasure");
    player.Tap("Coins");
    player.Run(1);
    // After the restart the Coins tab is back at its ad, which pays 50 again, while the treasure's
    // progress of 1 has been kept.
    player.Tap("Watch Ad");
    player.WatchAd();
    player.Tap("Tap to claim");
    player.Run(3);
    EXPECT_EQ(player.Coins(), before + 50 + 30 + 50);
    EXPECT_EQ(player.Get(progress), 1);
}

TEST(TreasureJourney, AnOrderThatArrivesDuringAClaimIsGrantedAfterIt) {
    Player player;
    player.StartAtHome(15);
    player.Set("totalSaleOfferCollectedRewardCount", 2);
    const int before = player.Coins();
    player.Tap("Infinity Treasure");
    player.Tap("CardOffer/Button Holder/Free");
    // Put into the store's record while the free card's claim is under way. It names no quantity
    // and counts as one.
    player.Set("device.storeOrders", R"({"ordersTaken":1,"pending":[{"id":"1","productId":"treasure_small_1"}]})");
    player.Run(5);
    EXPECT_EQ(player.Coins(), before + 40 + 400);
    // From 2, the free card makes 3 and the delivered bundle 4, so an order that the game did not
    // start itself moves the chain on too.
    EXPECT_EQ(player.Get("totalSaleOfferCollectedRewardCount"), 4);
}

TEST(VipJourney, TheShortestAndTheLongestPassAreSoldToo) {
    // The pair's type is written out because "vip_" + size below needs a std::string; two plain
    // character pointers cannot be added.
    for (const auto& [size, pay] : {std::pair<std::string, int>("Daily", 400 + 100), {"Monthly", 4000 + 150}}) {
        Player player;
        player.StartAtHome();
        const int before = player.Coins();
        player.Tap("VIP");
        player.WaitFor("VIP Pass");
        // The tab that the pass opens on is lit, and cannot be tapped again.
        if (player.CanTap(size)) player.Tap(size);
        Buy(player, "vip_" + size);
        EXPECT_EQ(player.Coins(), before + pay) << size;
    }
}

TEST(VipJourney, PaysOnceADayAndEnds) {
    Player player;
    player.StartAtHome();
    int coins = player.Coins();
    player.Tap("VIP");
    player.Tap("Weekly");
    Buy(player, "vip_Weekly");
    // 1500 for the pass and the first day's 100, both in the balance before the chest is tapped.
    EXPECT_EQ(player.Coins(), coins += 1500 + 100);
    player.Tap("Tap to claim");
    // Another size keeps the running pass's rewards.
    player.Run(2);
    player.Tap("VIP");
    player.Tap("Daily");
    player.WaitFor("Exclusive");
    EXPECT_TRUE(player.Sees("1500"));
    player.Tap("Close");

    // The day's reward comes on arrival; the home button only opens the screen, where the other sizes stay in reach.
    for (const auto& [days, pay] : {std::pair(0, 0), {1, 100}, {0, 0}, {4, 100}}) {
        StartLevel(player);
        // The clock jumps while a level is open, so that the walk back to the home page is the
        // arrival that pays.
        player.Skip(days * Player::Day);
        player.Tap("Settings");
        player.Tap("Exit");
        player.Tap("Leave");
        player.WaitForScene("LevelScene");
        player.WaitUntil("the day's reward", [&] {
            // The welcome-back chest comes first, and pays on its own.
            if (player.Sees("Welcome Back!")) {
                // Takes the welcome-back coins into the expected balance, or they would be
                // mistaken for part of the pass's reward.
                coins = player.Coins();
                player.Tap("Tap to claim");
                player.Run(1);
            }
            // With nothing due, the first look is enough.
            return !pay || player.Sees("Take Your Reward!");
        });
        if (pay) {
            EXPECT_EQ(player.Coins(), coins + pay) << days;
            player.Tap("Tap to claim");
        }
        player.Run(2);
        player.Tap("VIP");
        player.WaitFor("Purchased");
        coins += pay;
        EXPECT_TRUE(player.CanTap("Daily"));
        EXPECT_FALSE(player.CanTap("Weekly"));
        player.Tap("Close");
    }

    // The last day's reward comes by itself, on arrival.
    StartLevel(player);
    // Fifteen hours are enough for another reward, so it does not wait for 24 hours to pass since
    // the last.
    player.Skip(Player::Day / 2 + 3 * Player::Hour);
    player.Tap("Settings");
    player.Tap("Exit");
    player.Tap("Leave");
    // At least 100, as a welcome-back chest may pay on the same arrival.
    player.WaitUntil("the reward", [&] { return player.Coins() >= coins + 100; });
    // This time the clock jumps on the home page, so the pass has to end without a new arrival.
    player.Skip(Player::Day);
    player.Run(2);
    EXPECT_EQ(Json::parse(player.Get("vipOfferPlayerData").get<std::string>())["VIPOfferPurchaseDay"], "");
}

}  // namespace
}  // namespace dm
