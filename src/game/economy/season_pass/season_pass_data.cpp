/*
 * Works out where a player stands in the pass from a loaded table, a date and a count of keys. The
 * table is read on the first Get and then shared unchanged, while periods and progress are
 * computed afresh from their arguments and stored nowhere here.
 */
#include "game/economy/season_pass/season_pass_data.hpp"

#include "base/format.hpp"
#include "engine/assets/data.hpp"

namespace dm {

int Qor_DazirPassRewardInfo::GetTotalRequiredRewardKeys() const {
    int keys = 0;
    for (const Qor_DazirPassRewardTargetData& step : seasonPassRewardTargetDatas) keys += step.passRewardTarget;
    return keys;
}

const Qor_DazirPassRewardTargetData& Qor_DazirPassRewardInfo::Step(int number) const {
    // Step n sits at index n - 1; a number outside 0 to LastStep() makes at() throw.
    return number == 0 ? initialSeasonPassRewardTargetData : seasonPassRewardTargetDatas.at(number - 1);
}

const Qor_DazirPassData& Qor_DazirPassData::Get() {
    static const auto pass = LoadData<Qor_DazirPassData>("economy/season_pass");
    return pass;
}

SeasonPassPeriod SeasonPassPeriod::At(DateTime now) {
    const DateTime first = DateTime::From(now.Year(), now.Month(), 1);
    // Days 1 to 30 count from the 1st, and day 31 starts its own period. The min below ends that
    // one after a day, and February's after 28 or 29.
    const DateTime start = now.Day() > seasonPassDurationInDays ? first.AddDays(seasonPassDurationInDays) : first;
    return {start, std::min(start.AddDays(seasonPassDurationInDays), first.AddMonths(1))};
}

SeasonPassStateData::SeasonPassStateData(const Qor_DazirPassRewardInfo& table, int keys)
    : totalKeysCollected(std::max(keys, 0)), currentSeasonPassProgress(totalKeysCollected) {
    // With steps of 3 and 5, 6 keys reach index 1 and leave 3 of 5. Only keys that pay for every
    // step get past this loop.
    for (const Qor_DazirPassRewardTargetData& step : table.seasonPassRewardTargetDatas) {
        nextSeasonPassTarget = step.passRewardTarget;
        if (currentSeasonPassProgress < nextSeasonPassTarget) return;
        currentSeasonPassProgress -= nextSeasonPassTarget;
        ++currentSeasonPassRewardIndex;
    }
    isSeasonPassCoinsChestActive = true;
    nextSeasonPassTarget = table.totalEquivalentKeysForGoldenChest;
    // At 10 keys for 100 coins, 25 spare keys make 2 awards: 5 of 10 keys, 200 coins now, 300
    // next. A target of 0 must not be divided by.
    const int awards = nextSeasonPassTarget > 0 ? currentSeasonPassProgress / nextSeasonPassTarget : 0;
    const auto coinsOf = [&](int64_t count) {
        return static_cast<int>(std::min<int64_t>(count * table.totalEquivalentCoinsForGoldenChest, INT_MAX));
    };
    currentSeasonPassProgress -= awards * nextSeasonPassTarget;
    currentCoinsCount = coinsOf(awards);
    nextCoinsRewardTarget = coinsOf(awards + 1LL);
}

std::string GetRemainingTimeString(TimeSpan left) {
    left = std::max(left, TimeSpan());
    // Exactly one day is not more than one, so it reads "24h 00m".
    if (left.TotalDays() > 1) return Format("{0:00}d {1:00}h", left.Days(), left.Hours());
    if (left.TotalMinutes() > 60) return Format("{0:00}h {1:00}m", static_cast<int>(left.TotalHours()), left.Minutes());
    return Format("{0:00}m {1:00}s", static_cast<int>(left.TotalMinutes()), left.Seconds());
}

}  // namespace dm
