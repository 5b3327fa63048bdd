/*
 * Keeps the step, streak, best streak and deadline of the daily reward in stored settings, so the
 * object itself holds just the reward table. BreakStreakIfLate has to run before the step is read
 * or collected, as it resets a lapsed streak.
 */
#include "game/home/daily_bonus/daily_bonus.hpp"

#include "game/backend/analytics/global_analytics.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"

namespace dm {

using namespace Qor_DBKeys;
using Qor_GameUtilities::Now;
using Qor_MyDB::GetIntData, Qor_MyDB::SETDATA;

int DailyBonus::GetMyClaimedIndex() const {
    return std::clamp(GetIntData(dailyRewardIndexNew), 1, GetItemCount());
}
int DailyBonus::GetMyBestStreak() {
    return GetIntData(bestDailyRewardStreak);
}
int DailyBonus::GetNextMileStoneForStep(int step) const {
    // Step 6 gives 7 and step 7 gives 14, unless the table ends sooner.
    return std::min((step / mileStonGap + 1) * mileStonGap, GetItemCount());
}

void DailyBonus::RunToMidnight(int days) {
    SPrefs::SetDate(DailyBonusRewardTimer, Now().Date().AddDays(days));
}

void DailyBonus::AddIntoIndexAdmin() {
    SETDATA(dailyRewardStreak, 5);
}

TimeSpan DailyBonus::TimeToNextReward() {
    return SPrefs::GetDate(DailyBonusRewardTimer).value_or(Now()).AddDays(-1) - Now();
}

bool DailyBonus::BreakStreakIfLate() {
    if (const auto deadline = SPrefs::GetDate(DailyBonusRewardTimer); deadline && *deadline > Now()) return false;
    SETDATA(dailyRewardIndexNew, 1);
    SETDATA(dailyRewardStreak, 0);
    // A deadline at the coming midnight means that the reward opened when today began, so step 1
    // can be collected at once.
    RunToMidnight(1);
    return true;
}

void DailyBonus::Collect() const {
    // With 28 rewards, step 28 leads back to 1, while the streak below keeps counting.
    SETDATA(dailyRewardIndexNew, GetMyClaimedIndex() % GetItemCount() + 1);
    RunToMidnight(2);
    const int streak = GetIntData(dailyRewardStreak) + 1;
    SETDATA(dailyRewardStreak, streak);
    if (streak > GetMyBestStreak()) SETDATA(bestDailyRewardStreak, streak);
    Qor_GlobalAnalyticsDataSetter::Change([](GlobalAnalyticsData& data) {
        Qor_GameUtilities::AddCountToEventData(data.Daily100_CountData, "Collected_Count");
        Qor_GameUtilities::ReplaceIfGreaterThenEventData(data.Daily100_CountData, "best_Streak", GetMyBestStreak());
    });
}

}  // namespace dm
