#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "game/core/rewards.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {

/// One goal of a quest, and the kind of action that feeds it.
struct Qor_TaskSingleQuestGoalData {
    EventGoalTarget taskTarget = EventGoalTarget::None;
    int requiredAmount = 0;
    DM_RECORD(taskTarget, requiredAmount);
};

struct Qor_TeamSingleQuestData {
    /// Its {0}, {1}... take the goals' amounts.
    std::string questInfoString;
    int starRewardOfQuest = 1;
    RewardDataType questReward;
    std::vector<Qor_TaskSingleQuestGoalData> taskSingleQuestGoalDatas;
    /// How many members of a team may hold it, running or done.
    int totalNumberOfTasks = 5;
    DM_RECORD(questInfoString, starRewardOfQuest, questReward, taskSingleQuestGoalDatas, totalNumberOfTasks);

    int TotalTarget() const;
    /// Translated, with the amounts in.
    std::string InfoString() const;
};

/// A chest on the team's star bar. Every member's claim pays the chest divided by `ChestDivisor`.
struct Qor_SquadMissionCheckPointRewardData {
    int goalToReach = 0;
    RewardChestType rewardChestType = RewardChestType::BRONZE;
    Rewards rewardsOfChest;
    /// Where the chest sits on the bar, from 0 to 1.
    float targetFillAmount = 1;
    DM_RECORD(goalToReach, rewardChestType, rewardsOfChest, targetFillAmount);

    static constexpr int ChestDivisor = 50;
    Rewards DividedRewardsOfChest() const;
};

struct Qor_SquadMissionData {
    int UnlockAt = 0;
    /// Teams of fewer members cannot take part.
    int teamMemberRequired = 5;
    /// In ascending order of goal.
    std::vector<Qor_SquadMissionCheckPointRewardData> teamQuestCheckPointRewardDatas;
    std::vector<Qor_TeamSingleQuestData> teamSingleQuestDatas;
    DM_RECORD(UnlockAt, teamMemberRequired, teamQuestCheckPointRewardDatas, teamSingleQuestDatas);

    /// "TeamQuest_1" for the first. Ids come from places in the lists, so reordering them renames what is stored.
    static std::string GetQuestIDOf(int index);
    static std::string GetChestRewardIDOf(int index);
    const Qor_TeamSingleQuestData* GetQuestOf(std::string_view id) const;
    /// -1 for none.
    int IndexOfQuest(std::string_view id) const;
};

/// A member's state in one round, as it travels in the member's cloud record.
struct Qor_SquadMissionPlayerPrefs {
    /// Ticks, UTC.
    int64_t EventStartDate = 0;
    std::string currentTeamID;
    /// Ticks of the game clock; 0 while the round is open.
    int64_t EventFinishedDate = 0;
    std::vector<std::string> myDoneTasks;
    std::string myActiveTask;
    std::vector<int> myActiveTaskProgress;
    std::vector<std::string> myRewardCollectedIds, myRewardsToCollectIds;
    DM_RECORD(EventStartDate, currentTeamID, EventFinishedDate, myDoneTasks, myActiveTask, myActiveTaskProgress,
        myRewardCollectedIds, myRewardsToCollectIds);

    void OnRewardCollected(const std::string& id);
    void AddRewardToClaim(const std::string& id);
    bool HasDone(std::string_view id) const;
};

/// The rewards that this device has paid a member in a round, kept on the device in the frame that pays them: the
/// member's record reaches the cloud later, or not at all when the game is offline or killed first, and a record
/// read back without the claim would pay it again.
struct TeamQuestPaidClaims {
    std::string userID, currentTeamID;
    int64_t EventStartDate = 0;
    std::vector<std::string> ids;
    DM_RECORD(userID, currentTeamID, EventStartDate, ids);
};

/// What the goal handler leaves for the main popup to play back.
struct TeamQuestProgressAnimationData {
    std::string taskID;
    int previousScoreValue = 0, totalAddedProgress = 0, totalTargetProgress = 0;
    bool isTaskCompleted = false;
    int taskCompletedStarAdded = 0;
};

namespace TeamQuestUtilities {

/// None for an empty text, or one that is not a state. A teammate's record may hold anything.
std::optional<Qor_SquadMissionPlayerPrefs> ConvertPrefs(std::string_view text);

}  // namespace TeamQuestUtilities

}  // namespace dm
