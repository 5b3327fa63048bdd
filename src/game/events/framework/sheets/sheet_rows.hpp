/*
 * Plain records for the rows of the tuning sheets, where numbers start at 0 and texts and lists
 * start empty. Most rows carry a RewardType and a RewardAmount, and differ in what places the
 * reward: a rank, a target, a chest or an offer. Some sheets wrap their rows in an outer record,
 * which holds the list and in some cases a type of its own. The kinds stay text here, so nothing
 * in these records checks a name. DM_RECORD sees only the fields written in its brackets, so a new
 * field must be added there as well as declared.
 */
#pragma once

#include <string>
#include <vector>

#include "base/json.hpp"

/// The tuning sheets as they are exported: one record a row, with kinds by name.
namespace dm::GoogleSheet {

// Reward models by rank and target

struct CommonRewardJsonModel {
    int Rank = 0;
    std::string RewardType;
    int RewardAmount = 0;
    DM_RECORD(Rank, RewardType, RewardAmount);
};

struct RewardJsonModelWithOutRank {
    std::string RewardType;
    int RewardAmount = 0;
    DM_RECORD(RewardType, RewardAmount);
};

// Repeats the ranked fields instead of inheriting them, so that one DM_RECORD line lists the whole
// record.
struct CommonRewardJsonModel_WithTarget {
    int Rank = 0;
    int Target = 0;
    std::string RewardType;
    int RewardAmount = 0;
    DM_RECORD(Rank, Target, RewardType, RewardAmount);
};

// Infinity treasure (endless) offers

struct EndlessRewardJsonModel {
    // A record has room for one type and amount, so several rewards under one OfferIndex need
    // several records.
    int OfferIndex = 0;
    std::string OfferType;
    std::string BundleName;
    std::string RewardType;
    int RewardAmount = 0;
    DM_RECORD(OfferIndex, OfferType, BundleName, RewardType, RewardAmount);
};

// The type is a number at this level, while OfferType in the rows below is text.
struct EndlessTypeJsonModel {
    int EndlessType = 0;
    std::vector<EndlessRewardJsonModel> list;
    DM_RECORD(EndlessType, list);
};

// Duru Fortune chests

struct DuruFortuneRewardJsonModel {
    int ChestNo = 0;
    std::string typeOfGoal;
    int targetCount = 0;
    std::string RewardType;
    int RewardAmount = 0;
    DM_RECORD(ChestNo, typeOfGoal, targetCount, RewardType, RewardAmount);
};

struct DuruForturneJsonModel {
    std::string type;
    std::vector<DuruFortuneRewardJsonModel> rewardList;
    DM_RECORD(type, rewardList);
};

// Dora diro (season pass) targets

struct CookPassRewardDataJsonModel {
    int Index = 0;
    int PassRewardTarget = 0;
    std::string SeasonPassState;
    std::string RewardType;
    int RewardAmount = 0;
    DM_RECORD(Index, PassRewardTarget, SeasonPassState, RewardType, RewardAmount);
};

struct CookPassTypeJsonModel {
    int type = 0;
    std::vector<CookPassRewardDataJsonModel> TargetList;
    DM_RECORD(type, TargetList);
};

// Play-time rewards

struct PlayTimeRewardJsonModel {
    int ShowTime = 0;
    std::string RewardType;
    int RewardAmount = 0;
    DM_RECORD(ShowTime, RewardType, RewardAmount);
};

// Spinner

struct SpinnerEventRewardJsonModel {
    std::string ItemName;
    // A whole number. The record itself sets no total that the entries of a list must reach.
    int Probability = 0;
    std::string RewardType;
    int RewardAmount = 0;
    DM_RECORD(ItemName, Probability, RewardType, RewardAmount);
};

struct SpinneEventJsonModelType {
    int SpinnerType = 0;
    std::vector<SpinnerEventRewardJsonModel> list;
    DM_RECORD(SpinnerType, list);
};

// Team quest

struct TeamQuestChestHolderJsonModel {
    int GoalToReach = 0;
    std::string RewardType;
    int RewardAmount = 0;
    DM_RECORD(GoalToReach, RewardType, RewardAmount);
};

// Has the same fields as RewardJsonModelWithOutRank but is a separate type, so the two cannot
// stand in for each other.
struct FirstRankJsonModel {
    std::string RewardType;
    int RewardAmount = 0;
    DM_RECORD(RewardType, RewardAmount);
};

struct SingleQuestJsonModel {
    std::string QuestInfo;
    int Star = 0;
    std::string RewardType;
    int RewardAmount = 0;
    std::string TaskTarget;
    int RequiredAmount = 0;
    int totalNumberOfTasks = 0;
    DM_RECORD(QuestInfo, Star, RewardType, RewardAmount, TaskTarget, RequiredAmount, totalNumberOfTasks);
};

// Wraps a single text, which makes QuestGoalList a list of records and not of bare strings.
struct TeamQuestTargetName {
    std::string TaskTarget;
    DM_RECORD(TaskTarget);
};

// The four lists are independent: they may differ in length, and no field here ties an entry of
// one to an entry of another.
struct TeamQuestJsonModelRoot {
    std::vector<TeamQuestChestHolderJsonModel> ChestDataList;
    std::vector<FirstRankJsonModel> FirstRankRewardsList;
    std::vector<SingleQuestJsonModel> TeamQuestSignleQuestDataList;
    std::vector<TeamQuestTargetName> QuestGoalList;
    DM_RECORD(ChestDataList, FirstRankRewardsList, TeamQuestSignleQuestDataList, QuestGoalList);
};

// VIP offer

struct VIPOfferRewardJsonModel {
    std::string offerType;
    int offerLastDays = 0;
    std::string VIPType;
    std::string RewardType;
    int RewardAmount = 0;
    DM_RECORD(offerType, offerLastDays, VIPType, RewardType, RewardAmount);
};

// Weekly hunt

struct WeeklyHuntRewardJsonModel {
    int Index = 0;
    int TargetValue = 0;
    std::string RewardType;
    int RewardAmount = 0;
    // Held apart from Index, and both start at 0, so a default cannot be told from a real 0.
    int DataIndex = 0;
    DM_RECORD(Index, TargetValue, RewardType, RewardAmount, DataIndex);
};

struct WeeklyHuntJsonModel {
    std::vector<WeeklyHuntRewardJsonModel> rewardList;
    DM_RECORD(rewardList);
};

// In-app packs

struct InAppRewardDataJsonModel {
    std::string PackName;
    std::string RewardType;
    int RewardAmount = 0;
    DM_RECORD(PackName, RewardType, RewardAmount);
};

}  // namespace dm::GoogleSheet
