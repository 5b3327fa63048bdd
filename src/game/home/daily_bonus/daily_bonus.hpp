#pragma once

#include <vector>

#include "base/date_time.hpp"
#include "game/core/rewards.hpp"

namespace dm {

/// One reward a calendar day, in a cycle that starts over when a day is missed. Steps are counted from 1.
///
/// The stored deadline is the midnight at which the streak breaks; the next reward opens a day before it.
struct DailyBonus {
    static constexpr int mileStonGap = 7;

    std::vector<Rewards> AllDaysRewards;
    DM_RECORD(AllDaysRewards);

    int GetItemCount() const { return static_cast<int>(AllDaysRewards.size()); }
    const Rewards& RewardsOf(int step) const { return AllDaysRewards.at(step - 1); }
    /// The step to collect next.
    int GetMyClaimedIndex() const;
    int GetNextMileStoneForStep(int step) const;
    static int GetMyBestStreak();

    /// Starts over if the deadline has passed, or there is none. Says whether it did.
    static bool BreakStreakIfLate();
    static bool CanCollectReward() { return TimeToNextReward() <= TimeSpan(); }
    static TimeSpan TimeToNextReward();
    /// Stores the collection of the present step. It pays nothing.
    void Collect() const;
    /// Sets the deadline to the start of the day that many days ahead.
    static void RunToMidnight(int days);
    /// For testers: a streak of five.
    static void AddIntoIndexAdmin();
};

}  // namespace dm
