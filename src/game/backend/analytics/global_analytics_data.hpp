/*
 * Defines the analytics record, the small entries that its lists are made of, and the functions
 * that update those lists. The key of an entry is one of its own fields, and nothing in the vector
 * itself stops a key from appearing twice. Uniqueness therefore rests on adding entries through
 * the functions at the end, which search before they append.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/rewards.hpp"

namespace dm {

struct EventCountData {
    std::string Event_Name;
    // Starts at 0 because counting appends the entry first and increments it afterwards, which
    // leaves a new event at 1.
    int Event_Count = 0;
    DM_RECORD(Event_Name, Event_Count);
};

struct EventLevelData {
    std::string Event_Name;
    int Level = 0;
    DM_RECORD(Event_Name, Level);
};

struct RewardsCollectData {
    RewardTypes Reward_Type = RewardTypes::None;
    // Starts at 0 so that the first reward of a type can be added like any later one.
    int Amount = 0;
    DM_RECORD(Reward_Type, Amount);
};

/// What the player has spent, earned and taken part in. It travels in the cloud save, whose readers know these
/// fields in this order, even those that no feature fills.
struct GlobalAnalyticsData {
    std::string Inst_Version, Play_Version;
    int Coins_Usd = 0, Watch_Ads = 0, InApp_Purchased = 0, XPass_Purchase_Count = 0;
    int BoosterHarvest_Start = 0, BoosterHarvest_Complete = 0, SantaMission_Start = 0, SantaMission_Complete = 0;
    std::vector<int> Boosters_Usd;
    std::vector<EventCountData> Carrace_Events, BombFever_Events, SpringSeason_Events, TeamChestEventCountAnalyticsData,
        SantaFortuneCountAnalyticsData, Cap_Events, Daily100_CountData, PlayTime_CountData, DailyQuest_CountData;
    std::vector<EventLevelData> BoosterHarvest_Task_Start, BoosterHarvest_Task_End, SantaMission_Task_Start,
        SantaMission_Task_End, TeamChestEventLevelAnalyticsData, SantaFortuneLevelAnalyticsData,
        MiniGameLevelAnalyticsData, DailyQuest_LevelAnalyticsData;
    std::vector<RewardsCollectData> SantaCap_Rewards_Collected, BoosterHarvest_RC, SantaMission_RC,
        TeamChest_Rewards_Collected, SantaFortune_Rewards_Collected, XPass_Rewards_Collected,
        AreaCompl_Rewards_Collected, CardCol_Rewards_Collected, MiniGame_Rewards_Collected, Cap_Event_Rewards_Collected,
        Daily100_Rewards_Collected, PlayTime_Rewards_Collected, DailyQuest_Rewards_Collected;

    // This list, not the declarations above, carries the order that readers of the save know. The
    // two differ: `Boosters_Usd` is declared after the plain numbers but comes right after
    // `Coins_Usd` here. Regrouping the declarations does not touch this order, while moving a name
    // in this list does.
    DM_RECORD(Inst_Version, Play_Version, Coins_Usd, Boosters_Usd, Watch_Ads, InApp_Purchased, Carrace_Events,
        BombFever_Events, SpringSeason_Events, SantaCap_Rewards_Collected, BoosterHarvest_Start,
        BoosterHarvest_Complete, BoosterHarvest_RC, BoosterHarvest_Task_Start, BoosterHarvest_Task_End,
        SantaMission_Start, SantaMission_Complete, SantaMission_RC, SantaMission_Task_Start, SantaMission_Task_End,
        TeamChestEventCountAnalyticsData, TeamChestEventLevelAnalyticsData, TeamChest_Rewards_Collected,
        SantaFortuneCountAnalyticsData, SantaFortuneLevelAnalyticsData, SantaFortune_Rewards_Collected,
        XPass_Rewards_Collected, XPass_Purchase_Count, AreaCompl_Rewards_Collected, CardCol_Rewards_Collected,
        MiniGameLevelAnalyticsData, MiniGame_Rewards_Collected, Cap_Events, Cap_Event_Rewards_Collected,
        Daily100_CountData, Daily100_Rewards_Collected, PlayTime_CountData, PlayTime_Rewards_Collected,
        DailyQuest_CountData, DailyQuest_Rewards_Collected, DailyQuest_LevelAnalyticsData);
};

/// Each of these appends the entry if the list lacks it.
namespace Qor_GameUtilities {

void AddCountToEventData(std::vector<EventCountData>& list, const std::string& eventName);
// Keeps the highest count seen: 4, then 2, then 7 leaves 7.
void ReplaceIfGreaterThenEventData(std::vector<EventCountData>& list, const std::string& eventName, int count);
// A new name takes `level` in either case. For a known name `canReplace` lets the level overwrite
// the old one, even with a lower level.
void AddLevelToEventData(std::vector<EventLevelData>& list, const std::string& eventName, int level, bool canReplace);
// Sums by reward type, so two rewards of one type in the same call, such as 10 and 5, end in one
// entry of 15.
void AddRewardsToRewardsCountData(std::vector<RewardsCollectData>& list, const Rewards& rewards);

}  // namespace Qor_GameUtilities
}  // namespace dm
