/*
 * Keeps tallies in plain vectors that work as small maps: a linear search by key finds the entry
 * or appends a fresh one, and the caller then changes that entry in place.
 */
#include "game/backend/analytics/global_analytics_data.hpp"

namespace dm::Qor_GameUtilities {
namespace {

template <class Entry, class Key>
Entry& FindOrAppend(std::vector<Entry>& list, Key Entry::* key, const Entry& fresh) {
    // The reference handed back points into the vector, so it holds only until the list next
    // grows.
    const auto found = std::ranges::find(list, fresh.*key, key);
    return found != list.end() ? *found : list.emplace_back(fresh);
}

}  // namespace

void AddCountToEventData(std::vector<EventCountData>& list, const std::string& eventName) {
    ++FindOrAppend(list, &EventCountData::Event_Name, {eventName}).Event_Count;
}

void ReplaceIfGreaterThenEventData(std::vector<EventCountData>& list, const std::string& eventName, int count) {
    // A new entry starts at `count` itself, so a first value of -5 stays -5 instead of becoming 0.
    int& best = FindOrAppend(list, &EventCountData::Event_Name, {eventName, count}).Event_Count;
    best = std::max(best, count);
}

void AddLevelToEventData(std::vector<EventLevelData>& list, const std::string& eventName, int level, bool canReplace) {
    EventLevelData& entry = FindOrAppend(list, &EventLevelData::Event_Name, {eventName, level});
    // Without `canReplace` the first level stays: 3 and then 5 leaves 3.
    if (canReplace) entry.Level = level;
}

void AddRewardsToRewardsCountData(std::vector<RewardsCollectData>& list, const Rewards& rewards) {
    for (const RewardDataType& reward : rewards)
        FindOrAppend(list, &RewardsCollectData::Reward_Type, {reward.SelectRewardType}).Amount += reward.Amount;
}

}  // namespace dm::Qor_GameUtilities
