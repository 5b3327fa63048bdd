/*
 * Describes the rows of the events' tuning sheets as plain records, with no logic of their own.
 * Most sheets are a root record with a list of groups, where a group carries a type number and its
 * own list of rows, and rewards sit at the innermost level. Templates leave the row type to the
 * feature, so this header need not know it. Each record names its fields again in DM_RECORD, and
 * the two must be kept in step. Numbers default to 0 and lists to empty.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/rewards.hpp"
#include "game/ui/sprite_collection.hpp"

/// The tuning sheets, with their rows grouped. `Item` is the record of the feature that a sheet tunes.
namespace dm::GoogleSheet {

DM_ENUM(Staff_Spinner, Free, Purchase, Diamond, Booster, WatchAd);

// Reward models by rank and target

struct EventRewardClass {
    int Rank = 0;
    Rewards rewardList;
    DM_RECORD(Rank, rewardList);
};

// Nothing sorts the list or bars a repeated Rank, so look a rank up by its value, not by its
// position.
struct CommonEventReward_GoogleSheet {
    std::vector<EventRewardClass> list;
    DM_RECORD(list);
};

// Without a Rank, only its place in whatever holds it can tell one from another.
struct EventRewardClassWithOutRank {
    Rewards rewardList;
    DM_RECORD(rewardList);
};

struct EventRewardClass_WithTarget {
    int Rank = 0;
    int Target = 0;
    Rewards rewardList;
    DM_RECORD(Rank, Target, rewardList);
};

struct CommonEventReward_WithTarget_GoogleSheet {
    std::vector<EventRewardClass_WithTarget> list;
    DM_RECORD(list);
};

// Adds a level of its own: a pass reward is reached as reward.givenRewards.
struct EventsCommonRewardData {
    Rewards givenRewards;
    DM_RECORD(givenRewards);
};

// Infinity treasure (endless) offers

template <class Item>
struct EndlessTypeClass {
    int EndlessType = 0;
    std::vector<Item> list;
    DM_RECORD(EndlessType, list);
};

template <class Item>
struct Endless_GoogleSheet {
    std::vector<EndlessTypeClass<Item>> list;
    DM_RECORD(list);
};

struct SaleOfferDataByIndexClass {
    int offerIndex = 0;
    int offerType = 0;
    int bundleName = 0;
    Rewards giveRewards;
    DM_RECORD(offerIndex, offerType, bundleName, giveRewards);
};

// The same shape as EndlessTypeClass, with the row fixed to SaleOfferDataByIndexClass.
struct EndlessABTestingTypeClass {
    int EndlessType = 0;
    std::vector<SaleOfferDataByIndexClass> list;
    DM_RECORD(EndlessType, list);
};

// Duru Fortune chests

struct ChestHolder {
    int ChestNo = 0;
    int typeOfGoal = 0;
    int targetCount = 0;
    // Here the list is one chest's rewards, whereas in DuruFortuneType it is the chests.
    Rewards list;
    DM_RECORD(ChestNo, typeOfGoal, targetCount, list);
};

struct DuruFortuneType {
    int type = 0;
    std::vector<ChestHolder> list;
    DM_RECORD(type, list);
};

struct DuruFortuneEvent_GoogleSheet {
    std::vector<DuruFortuneType> list;
    DM_RECORD(list);
};

// Dora diro (season pass) targets

struct CookPassRewardData {
    int seasonPassState = 0;
    int seasonPassRewardType = 0;
    EventsCommonRewardData reward;
    DM_RECORD(seasonPassState, seasonPassRewardType, reward);
};

struct CookPassRewardTargetData {
    int PassRewardId = 0;
    int PassRewardTarget = 0;
    // One target can hold several rewards, told apart by their state and reward type.
    std::vector<CookPassRewardData> SeasonPassRewardDatas;
    DM_RECORD(PassRewardId, PassRewardTarget, SeasonPassRewardDatas);
};

struct CookPassType {
    int type = 0;
    std::vector<CookPassRewardTargetData> TargetList;
    DM_RECORD(type, TargetList);
};

// Four levels deep: a pass type, its targets, the rewards of a target, then the reward itself.
struct CookPass_GoogleSheet {
    std::vector<CookPassType> _PassList;
    DM_RECORD(_PassList);
};

// Play-time rewards

struct TargetAnRewardJson {
    int targetAmount = 0;
    Rewards reward;
    DM_RECORD(targetAmount, reward);
};

struct PlayTimeReward_GoogleSheet {
    std::vector<TargetAnRewardJson> list;
    DM_RECORD(list);
};

// Spinner

template <class Item>
struct SpinWeelTypeClass {
    int SpinnerType = 0;
    std::vector<Item> list;
    DM_RECORD(SpinnerType, list);
};

template <class Item>
struct SpinnerEvent_GoogleSheet {
    std::vector<SpinWeelTypeClass<Item>> list;
    DM_RECORD(list);
};

// Team quest

struct TeamQuestChestHolder {
    int GoalToReach = 0;
    Rewards RewardOfChest;
    DM_RECORD(GoalToReach, RewardOfChest);
};

template <class Item>
struct TeamQuestSignleQuestData {
    std::string QuestInfo;
    int Star = 0;
    // A quest gives a single reward, while a chest gives a whole Rewards.
    RewardDataType reward;
    // Has no initialiser, so its default is whatever Item's own is; a plain number would start out
    // undefined.
    Item goal;
    int totalNumberOfTasks = 0;
    DM_RECORD(QuestInfo, Star, reward, goal, totalNumberOfTasks);
};

// The chests, quests and goals are three separate lists, and nothing here requires them to match
// in length or order.
template <class Item>
struct TeamQuestGoogleSheet {
    std::vector<TeamQuestChestHolder> ChestDataList;
    std::vector<TeamQuestSignleQuestData<Item>> TeamQuestSignleQuestDataList;
    std::vector<EventGoalTarget> QuestGoalList;
    DM_RECORD(ChestDataList, TeamQuestSignleQuestDataList, QuestGoalList);
};

// VIP offer

struct VIPOfferRewardClass {
    int offerType = 0;
    int offerLastDays = 0;
    // Kept apart from the daily rewards, so that each can be given by itself.
    Rewards onPurchaseRewards;
    Rewards dailyRewards;
    DM_RECORD(offerType, offerLastDays, onPurchaseRewards, dailyRewards);
};

struct VIPOffer_GoogleSheet {
    std::vector<VIPOfferRewardClass> list;
    DM_RECORD(list);
};

// Weekly hunt

struct TargetHolder {
    int Index = 0;
    int datasIndex = 0;
    int TargetValue = 0;
    Rewards RewardList;
    DM_RECORD(Index, datasIndex, TargetValue, RewardList);
};

// Unlike the other groups it carries no type number, so it can be found only by its place in the
// sheet's list, and reordering that list changes which one is meant.
struct WeeklyHuntType {
    std::vector<TargetHolder> TargetList;
    DM_RECORD(TargetList);
};

struct WeeklyHunt_GoogleSheet {
    std::vector<WeeklyHuntType> list;
    DM_RECORD(list);
};

// In-app packs

struct InAppSheetData {
    // Packs go by name, not by number; nothing here stops two from sharing one.
    std::string PackName;
    Rewards rewardList;
    DM_RECORD(PackName, rewardList);
};

struct InAppSheetRoot {
    std::vector<InAppSheetData> packageList;
    DM_RECORD(packageList);
};

}  // namespace dm::GoogleSheet
