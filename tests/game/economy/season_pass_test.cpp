/*
 * Checks the season pass rules without any screen: how dates fall into periods, how keys turn into
 * steps and chests, and what is still owed when a period ends. The fixture opens the period "May";
 * the tests set a key count and record claims or a purchase, and a CheckForPlayerDataReset with
 * another name then turns what is unclaimed into leftovers. Progress lives in SPrefs, not in the
 * const player object.
 */
#include <gmock/gmock.h>

#include "game/core/my_db.hpp"
#include "game/economy/season_pass/season_pass_progress.hpp"
#include "services/store/key_value_store.hpp"

namespace dm {
namespace {

using enum RewardTypes;
using enum SeasonPassState;

class SeasonPass : public testing::Test {
protected:
    SeasonPass() { player.CheckForPlayerDataReset("May"); }
    static void SetKeys(int keys) { SPrefs::SetInt(Qor_DBKeys::SeasonPassCollectedKeyCount, keys); }

    KeyValueStore store;
    // The steps cost 5, 10 and 15 keys, 30 together, and after them every 8 keys fill a chest
    // worth 100 coins. Within a step the free rewards are listed before the paid ones.
    const Qor_DazirPassData pass{.passRewardData = {.totalEquivalentKeysForGoldenChest = 8,
                                     .totalEquivalentCoinsForGoldenChest = 100,
                                     .seasonPassChestRewardData = {{MagicWand, 1}},
                                     .initialSeasonPassRewardTargetData = {0, {{Coin, 1}}, {{Coin, 5000}}},
                                     .seasonPassRewardTargetDatas = {{5, {{Coin, 2}}, {{Hint, 1}}},
                                         {10, {{Coin, 4}}, {{Hint, 2}}}, {15, {{Coin, 8}}, {{Hint, 4}}}}}};
    const SeasonPassPlayerData player{pass};
};

TEST_F(SeasonPass, APeriodEndsNoLaterThanTheNextFirst) {
    for (const auto& [now, period] : {std::pair{"05/17/2025", "05/01-05/31"}, {"05/31/2025", "05/31-06/01"},
             {"02/10/2025", "02/01-03/01"}, {"12/31/2025", "12/31-01/01"}}) {
        // A period runs thirty days or up to the next first of a month, whichever is sooner: 1
        // February would reach 3 March but is cut to 1 March. The end day already belongs to the
        // next period, as 31 May shows.
        const SeasonPassPeriod found = SeasonPassPeriod::At(*DateTime::Parse(now));
        EXPECT_EQ(found.start.ToString("MM/dd-") + found.end.ToString("MM/dd"), period);
        EXPECT_TRUE(found.Contains(*DateTime::Parse(now)));
    }
}

TEST(SeasonPassTimer, CountsDaysThenHoursThenMinutesInTheirWholeNumbers) {
    using T = TimeSpan;
    // Two units are shown and the rest is dropped: 2 days, 5 hours and 10 minutes give "02d 05h".
    // Time already past reads as zero.
    const std::pair<TimeSpan, const char*> cases[] = {
        {T::FromDays(2) + T::FromHours(5) + T::FromMinutes(10), "02d 05h"},
        {T::FromHours(3) + T::FromMinutes(7), "03h 07m"}, {T::FromMinutes(59) + T::FromSeconds(8), "59m 08s"},
        // A whole day left is 24 hours, not none; likewise a whole hour is 60 minutes.
        {T::FromDays(1), "24h 00m"}, {T::FromDays(1) - T::FromSeconds(1), "23h 59m"}, {T::FromHours(1), "60m 00s"},
        {T::FromSeconds(-5), "00m 00s"}};
    for (const auto& [left, shown] : cases) EXPECT_EQ(GetRemainingTimeString(left), shown);
}

TEST_F(SeasonPass, KeysFillTheStepsAndThenTheChest) {
    // Keys; then steps reached, progress, target and the chest's coins.
    const std::array<int, 5> cases[] = {{-3, 0, 0, 5, 0}, {5, 1, 0, 10, 0}, {17, 2, 2, 15, 0}, {30, 3, 0, 8, 0},
        {47, 3, 1, 8, 200}, {INT_MAX, 3, 1, 8, INT_MAX}};
    for (const auto& expected : cases) {
        // With 17 keys, 5 + 10 fill two steps and 2 count towards the third. With 47, the steps
        // leave 17: two chests make 200 coins and 1 key remains. At INT_MAX the coins stop at the
        // limit instead of wrapping.
        const SeasonPassStateData state(pass.passRewardData, expected[0]);
        EXPECT_EQ((std::array{expected[0], state.currentSeasonPassRewardIndex, state.currentSeasonPassProgress,
                      state.nextSeasonPassTarget, state.currentCoinsCount}),
            expected);
    }
}

TEST_F(SeasonPass, AnUnboughtPassLeavesOnlyItsUnclaimedFreeRewards) {
    // A purchase made in April must not count for May.
    SPrefs::SetString(Qor_DBKeys::LastXmasPassPurchaseId, "April");
    SPrefs::SetString(Qor_DBKeys::SeasonPassPurchaseIDs, "April");
    SetKeys(47);
    player.RecordClaim(2, NORMAL);
    player.CheckForPlayerDataReset("June");
    // The free coins are 1 + 2 + 4 + 8 = 15; the 4 of step 2 were claimed, so 11 are left.
    EXPECT_EQ(player.Leftovers(), (Rewards{{Coin, 11}}));
    EXPECT_EQ(player.StateData().totalKeysCollected, 0);
}

TEST_F(SeasonPass, LeftoversWaitThroughFurtherPeriodsAndArePaidOnce) {
    player.RecordPurchase();
    SetKeys(47);
    player.RecordClaim(1, PURCHASED);
    player.CheckForPlayerDataReset("June");
    EXPECT_FALSE(player.IsSeasonPassPurchased());
    player.CheckForPlayerDataReset("July");
    // The hints are 2 + 4, as step 1's paid one was claimed. The two chests give 200 of the coins,
    // and the 5000 of the initial step are not among the leftovers.
    EXPECT_EQ(player.Leftovers(), (Rewards{{Coin, 216}, {Hint, 6}, {MagicWand, 1}}));

    player.PayLeftovers();
    // The second call finds nothing more to pay, so the balance stays at 216.
    player.PayLeftovers();
    EXPECT_EQ(Qor_MyDB::GetRewardData(Coin), 216);
    EXPECT_EQ(SPrefs::GetString(Qor_DBKeys::LastXmasPassPurchaseId), "");
}

}  // namespace
}  // namespace dm
