#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"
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
    clock.Advance(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(GetTimer("timer").IsFinished());
    clock.Advance(TimeSpan::FromMinutes(60));
    EXPECT_TRUE(GetTimer("timer").IsFinished());

    SPrefs::SetString("timer", "soon");
    EXPECT_TRUE(GetTimer("timer").IsFinished());
    EXPECT_FALSE(SPrefs::HasKey("timer"));
}

TEST_F(EconomyState, AStarterPackIsUnavailableOnceBoughtOrOpenedToday) {
    const Qor_StarterPackScript packs{.allAvalibleOffers = {Qor_OfferPackData()}, .starterPackShowPattern2 = {0}};
    packs.MarkBought(packs.allAvalibleOffers[0]);
    EXPECT_FALSE(packs.IsStarterPackAvailable());
    packs.RemoveLastBoughtDate();
    EXPECT_TRUE(packs.IsStarterPackAvailable());
    SPrefs::SetDate(Qor_DBKeys::LastOpenStarterPack, Qor_GameUtilities::Now());
    EXPECT_FALSE(packs.IsStarterPackAvailable());
    packs.RemoveLastDate();
    EXPECT_TRUE(packs.IsStarterPackAvailable());
}

TEST_F(EconomyState, ATesterAgesAndClearsAVipPass) {
    using namespace Qor_VIPPassManager;
    constexpr int Day = 24 * 60;
    const Qor_VIPPassData& weekly = VIPOfferDataList()[1];
    OnVIPOfferPurcahsed(weekly);
    Tst_AddVipOfferTime((weekly.offerLastDays - 1) * Day);
    EXPECT_TRUE(IsVIPOfferPurchased());
    Tst_AddVipOfferTime(Day);
    EXPECT_FALSE(IsVIPOfferPurchased());

    OnVIPOfferPurcahsed(weekly);
    ClearPlayerData();
    EXPECT_FALSE(IsVIPOfferPurchased());
}

}  // namespace
}  // namespace dm
