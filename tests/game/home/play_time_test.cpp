/*
 * Checks the play-time reward timer and the draw of the spin wheel. The timer takes its goals in
 * minutes and is set up before it is asked anything.
 */
#include "game/home/play_time/play_time.hpp"
#include "game/home/spin_wheel/spin_wheel_data.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using PlayTimeTest = ServicesTest;

TEST_F(PlayTimeTest, TheWayToTheNextGoalIsSaidInItsLargestUnitRoundedDown) {
    struct Row {
        int goalMinutes;
        const char* text;
    };
    // With 100 whole seconds played, 2 minutes leave 20 seconds, 3 leave 80, 125 leave 7400 and
    // 3000 leave 179900, which is just over 2 days.
    Run(100.5f);
    for (const auto& [goalMinutes, text] : {Row{2, "20seconds"}, {3, "1minutes"}, {125, "2hours"}, {3000, "2days"}}) {
        auto& timer = Spawn<Qor_PlayTimeRewardTimer>(std::vector<TargetAndReward>{{goalMinutes, {}}});
        timer.SetUpTimer();
        EXPECT_EQ(timer.GetStringForTimer(), text) << goalMinutes;
    }
}

TEST_F(PlayTimeTest, ARunCountsAsPlayForAMinuteBeforeItsFirstTouchAndForAMinuteAfterEach) {
    auto& timer = Spawn<Qor_PlayTimeRewardTimer>(std::vector<TargetAndReward>{{10, {}}});
    timer.SetUpTimer();
    const int start = timer.RemainingSeconds();
    Run(90);
    // Without a touch only the first 60 of the 90 seconds count. The tap opens one more minute, so
    // 180 seconds come to 120.
    EXPECT_NEAR(start - timer.RemainingSeconds(), 60, 1);
    Tap({0, 0});
    Run(90);
    EXPECT_NEAR(start - timer.RemainingSeconds(), 120, 2);
}

TEST(SpinWheelDataTest, AWheelThatCannotBeWonPicksNothingAndTheFreeJackpotNeverWins) {
    const auto item = [](SpinWheelItemType type, int chance) {
        return Qor_SpinWheelItem{.probabilty = chance, .spinWheelItemType = type};
    };
    const auto wheel = [](SpinWheelType type, std::vector<Qor_SpinWheelItem> items) {
        return Qor_SpinWheelSO{.spinWheelType = type, .items = std::move(items)};
    };
    using enum SpinWheelItemType;
    const Qor_SpinWheelItem jackpot = item(Jackpot, 99), never = item(Coin, -1), sure = item(Coin, 99);
    EXPECT_FALSE(wheel(SpinWheelType::FREE, {jackpot}).GetProbability());
    EXPECT_FALSE(wheel(SpinWheelType::BOOSTER, {never, never}).GetProbability());
    // The draw gives a place in the items: the sure coin at 2, not the jackpot at 0 with the same
    // chance.
    const Qor_SpinWheelSO free = wheel(SpinWheelType::FREE, {jackpot, never, sure, never});
    for (int spin = 0; spin < 20; ++spin) EXPECT_EQ(free.GetProbability(), 2);
}

}  // namespace
}  // namespace dm
