/*
 * Checks economy state that is kept in SPrefs: countdown timers, starter packs and the VIP pass.
 * The tests write a key directly or through the code that owns it, move or fake the passing of
 * time, and ask again. Some feed in damaged or unknown values, which must lead to a usable state
 * and not to a failure.
 */
#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"
#include "game/economy/offers/starter_pack_panel.hpp"
#include "game/economy/offers/starter_packs.hpp"
#include "game/economy/treasure/global_timer.hpp"
#include "game/economy/vip/vip.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using EconomyState = ServicesTest;

TEST_F(EconomyState, ATimerRunsThroughAWholeHourAndADamagedOneHasFinished) {
    using namespace Qor_GlobalTimerScript;
    EXPECT_TRUE(GetTimer("timer").IsFinished());
    SetTimer("timer", 61);
    EXPECT_EQ(GetTimer("timer").text, "01:00 ");
    // One of the 61 minutes passes, which leaves a whole hour, still running. After sixty more
    // nothing is left, and a timer at zero has finished.
    clock.Advance(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(GetTimer("timer").IsFinished());
    clock.Advance(TimeSpan::FromMinutes(60));
    EXPECT_TRUE(GetTimer("timer").IsFinished());

    SPrefs::SetString("timer", "soon");
    // Text that is no date reads as a finished timer, and reading it removes the key.
    EXPECT_TRUE(GetTimer("timer").IsFinished());
    EXPECT_FALSE(SPrefs::HasKey("timer"));
}

TEST_F(EconomyState, AStarterPackIsUnavailableOnceBoughtOrOpenedToday) {
    const Qor_StarterPackScript packs{.allAvalibleOffers = {Qor_OfferPackData()}, .starterPackShowPattern2 = {0}};
    // Two separate marks can block the offer, the purchase and today's opening, and each has its
    // own call that clears it.
    packs.MarkBought(packs.allAvalibleOffers[0]);
    EXPECT_FALSE(packs.IsStarterPackAvailable());
    packs.RemoveLastBoughtDate();
    EXPECT_TRUE(packs.IsStarterPackAvailable());
    SPrefs::SetDate(Qor_DBKeys::LastOpenStarterPack, Qor_GameUtilities::Now());
    EXPECT_FALSE(packs.IsStarterPackAvailable());
    packs.RemoveLastDate();
    EXPECT_TRUE(packs.IsStarterPackAvailable());
}

TEST_F(EconomyState, TheStarterPackRotationTakesItsNextEntryOnceTheWindowEndsOrThePackIsBought) {
    using Options = StarterPackOptions;
    Qor_StarterPackScript packs{.starterPackShowPattern2 = {2, 0, 1}};
    for (const Options id : {Options::StarterPack, Options::StarterPack_Combo, Options::Premium_StarterPack})
        packs.allAvalibleOffers.push_back({.id = id});
    // Stores a window that opened the given number of minutes ago; in the cases below five minutes
    // is still open and sixteen is over. The index is a position in allAvalibleOffers, not in the
    // pattern.
    const auto windowAt = [&](int index, int minutesAgo) {
        const int64_t start = (Qor_GameUtilities::Now() - TimeSpan::FromMinutes(minutesAgo)).ticks;
        SPrefs::SetString("StarterPackPersistantDataSave", ToJson(Qor_StarterPackPersistantData{index, 0, start}));
    };
    struct Case {
        int index, minutesAgo;
        std::string lastBought;
        int chosen;
    };
    // The pattern 2, 0, 1 lists offers. After offer 0 comes 1, taken when the window is over or
    // offer 0 was bought; an open window on an unbought pack stays. Index 7 is not in the pattern,
    // so the choice falls to its first entry, 2.
    for (const auto& [index, minutesAgo, lastBought, chosen] : {
             Case{0, 16, "", 1},
             // The pack that comes next is offered even when it was the last one bought.
             {0, 16, "StarterPack_Combo", 1},
             {0, 5, "StarterPack", 1},
             {0, 5, "", 0},
             {7, 16, "", 2},
         }) {
        windowAt(index, minutesAgo);
        SPrefs::SetString(Qor_DBKeys::LastBoughtStarterPack, lastBought);
        EXPECT_EQ(packs.ChooseStarterPackOffer(), chosen) << index << " " << minutesAgo << " " << lastBought;
        EXPECT_EQ(packs.IsCurrentStarterPackInVisibleTime(), true);
        // In the second case the chosen pack is itself the last one bought, so this is true there.
        EXPECT_EQ(packs.IsCurrentOfferPurchased(), lastBought == NameOf(packs.allAvalibleOffers[chosen].id));
    }

    // With nothing else to offer, the bought pack's window is left as it was.
    packs.starterPackShowPattern2 = {1};
    windowAt(1, 16);
    SPrefs::SetString(Qor_DBKeys::LastBoughtStarterPack, "StarterPack_Combo");
    EXPECT_EQ(packs.ChooseStarterPackOffer(), std::nullopt);
    EXPECT_FALSE(packs.IsCurrentStarterPackInVisibleTime());
}

TEST_F(EconomyState, AStarterPacksTimeLeftDropsItsMinutesOnceTheyAreOver) {
    for (const auto& [seconds, text] :
        {std::pair(893, "14m 53s"), {309, "05m 09s"}, {9, " 09s"}, {0, " 00s"}, {-4, " 00s"}, {3900, "01h 05m"}}) {
        // At most two units are shown: 893 seconds are 14 * 60 + 53, and 3900 are an hour and five
        // minutes. Below a minute the leading space stays, and negative time is shown as zero.
        EXPECT_EQ(Qor_CommonOfferPackPanelController::TimeText(TimeSpan::FromSeconds(seconds)), text) << seconds;
    }
}

TEST_F(EconomyState, ATesterAgesAndClearsAVipPass) {
    using namespace Qor_VIPPassManager;
    // The tester's call counts in minutes, so a day is 1440.
    constexpr int Day = 24 * 60;
    const Qor_VIPPassData& weekly = VIPOfferDataList()[1];
    OnVIPOfferPurcahsed(weekly);
    // Ages the pass to one day short of its length, where it still runs; the further day below
    // completes the length and ends it.
    Tst_AddVipOfferTime((weekly.offerLastDays - 1) * Day);
    EXPECT_TRUE(IsVIPOfferPurchased());
    Tst_AddVipOfferTime(Day);
    EXPECT_FALSE(IsVIPOfferPurchased());

    OnVIPOfferPurcahsed(weekly);
    ClearPlayerData();
    EXPECT_FALSE(IsVIPOfferPurchased());
}

TEST_F(EconomyState, AVipRecordWhoseSizeNamesNoneIsKeptAsMonthly) {
    using namespace Qor_VIPPassManager;
    for (const std::string stored : {"None", "Yearly", ""}) {
        // The purchase day is now, so the pass counts as running and only its size is in doubt.
        Json record = {{"OfferType", stored}, {"VIPOfferPurchaseDay", Qor_GameUtilities::Now().ToString()},
            {"OfferPurchasedIDs", Json::array()}, {"lastDailyRewardCollectedDayTime", ""}};
        SPrefs::SetString(Qor_DBKeys::VipOfferPlayerDataKey, record.dump());
        ASSERT_NE(RunningPass(), nullptr);
        EXPECT_EQ(RunningPass()->offerType, VipOfferType::Monthly);
        // The record in the store is rewritten too, so the unknown size is gone from it after the
        // pass has been read.
        EXPECT_EQ(Json::parse(SPrefs::GetString(Qor_DBKeys::VipOfferPlayerDataKey))["OfferType"], "Monthly") << stored;
    }
}

}  // namespace
}  // namespace dm
