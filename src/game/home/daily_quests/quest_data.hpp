#pragma once

#include <string>
#include <vector>

#include "game/core/rewards.hpp"

namespace dm {

DM_ENUM(QuestID, CommonObjectCollect, useMixBooster, useTimeFreeze, useMagicWand, useHint, spendCoin, UseStarcollect,
    completeAreaTask = 8, watchAdTask, completeLevels, completeLevelsWithoutFail, sentHelp, requestHelp, stayActive);

enum class QuestStatus { notActive, Active, Completed, Collected };

/// A quest that can be drawn.
struct Qor_QuestScriptable {
    QuestID taskId{};
    /// Terms. The name's "{0}" is the required amount.
    std::string taskName, taskShortName;
    std::string taskImage;
    /// Minutes, for `stayActive`.
    int requiredAmount = 1;
    Rewards taskRewards;
    DM_RECORD(taskId, taskName, taskShortName, taskImage, requiredAmount, taskRewards);
};

struct QuestData {
    QuestID id{};
    int collectedAmount = 0;
    bool rewardCollected = false;
    DM_RECORD(id, collectedAmount, rewardCollected);
};

/// The quests that can be drawn, as the home scene configures them.
struct DailyQuestsConfig {
    std::vector<Qor_QuestScriptable> allQuests;
    /// Kinds whose reported amount is the progress itself, not a step added to it.
    std::vector<QuestID> taskToNotSumAndAdd;
    DM_RECORD(allQuests, taskToNotSumAndAdd);
};

/// The stored day.
struct DailyQuestData {
    /// Those not yet claimed come first.
    std::vector<QuestData> storedRunningEvents;
    std::string taskDate;
    int taskStartLevel = 0;
    DM_RECORD(storedRunningEvents, taskDate, taskStartLevel);
};

}  // namespace dm
