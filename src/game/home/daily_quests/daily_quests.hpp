#pragma once

#include <optional>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/home/daily_quests/quest_data.hpp"

namespace dm {

enum class Qor_InGameEventGoal;

/// The day's three quests. It lasts for the whole run, and stores each step of progress as it is made.
class Qor_DailyQuests : public Component {
public:
    static constexpr int QuestsADay = 3;
    static inline Ref<Qor_DailyQuests> instance;

    explicit Qor_DailyQuests(DailyQuestsConfig config)
        : allQuests(std::move(config.allQuests)), taskToNotSumAndAdd(std::move(config.taskToNotSumAndAdd)) {}

    /// The set, or the progress or status of a quest, has changed.
    Event<> OnQuestUpdate;
    /// A minute of the `stayActive` clock has passed.
    Event<> onMiniutePass;

    /// Empty until `SetUpDailyQuest`.
    const std::vector<QuestData>& ActiveQuests() const { return currentActiveQuestsData.storedRunningEvents; }
    const Qor_QuestScriptable& InfoOf(QuestID id) const { return *Configured(id); }
    QuestStatus StatusOf(QuestID id) const;
    int ClaimableCount() const;
    bool CanCollectReward() const { return ClaimableCount() > 0; }

    /// Goes on with the stored set if it is today's and sound, and draws a new one if not.
    void SetUpDailyQuest();
    /// Draws a new set if the day has changed since `SetUpDailyQuest`.
    void CheckDay();
    /// Adds to a quest's progress (or sets it, for the kinds that report a total), up to its target.
    void CollectedTarget(QuestID id, int amount);
    /// Hands each quest of the set the count that the play of this run has gathered for its kind.
    void OnDailyQuestDataAdded();
    /// The events are starting again: the `stayActive` clock restarts from its full time.
    void StartEvent();
    /// Minutes left on the `stayActive` clock; none while it does not run.
    std::optional<int> GetRemaningTime() const;
    /// Forgets a quest's progress and claim.
    void ResetTaskData(QuestID id);
    /// Swaps an unfinished quest for one that is not in the set, if there is one.
    void RefreshQuest(QuestID id);
    /// Stores the claim of a completed quest; false for any other. It pays nothing.
    bool ClaimedTaskReward(QuestID id);

    void Awake() override;

private:
    const Qor_QuestScriptable* Configured(QuestID id) const;
    QuestData& EntryOf(QuestID id);
    bool IsCurrent(const DailyQuestData& data) const;
    std::optional<QuestID> Draw() const;
    void StartNewDailyQuest();
    void Stamp();
    void SaveToPlayerPref();
    Routine StartClockForTime(int minutes);
    void OnStayActiveCompleted();

    const std::vector<Qor_QuestScriptable> allQuests;
    const std::vector<QuestID> taskToNotSumAndAdd;
    DailyQuestData currentActiveQuestsData;
    RoutineHandle timerCorutine;
    int remaningTime = 0;
    /// The signed-in player whose set `SetUpDailyQuest` last looked at; none before it first has.
    std::optional<std::string> setUpFor_;
    /// The set as last read from the store or written to it.
    std::string seen_;
};

/// Turns what the player does, anywhere in the game, into progress of the quests on its node. Boosters, finds and won
/// levels are only counted here, for the run, until the quests' screen opens and the quests take them.
class Qor_DailyQuest : public Component {
public:
    static inline int UseCommonObject = 0, UseMixBooster = 0, UseTimeFreeze = 0, UseMagicWand = 0, UseHint = 0,
                      completeLevelsWithoutFail = 0, CompleteLevels = 0, levelWinInSequnce = 0;

    /// The run's count for a kind of quest, if it has one.
    static int* CounterOf(QuestID id);
    static void IncreaseScore(Qor_InGameEventGoal dropItemType);
    /// At every win; true when the level was won at the first try.
    static void IncreaseScore(bool isWinStreakContined);

    void Awake() override;

private:
    void Advance(QuestID id, int amount = 1) const;
};

}  // namespace dm
