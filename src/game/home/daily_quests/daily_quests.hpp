#pragma once

#include <optional>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/home/daily_quests/quest_data.hpp"

namespace dm {

/// The day's three quests. It lasts for the whole run, and stores each step of progress as it is made.
class Qor_DailyQuests : public Component {
public:
    static constexpr int QuestsADay = 3;
    static inline Ref<Qor_DailyQuests> instance;

    explicit Qor_DailyQuests(std::vector<Qor_QuestScriptable> quests) : allQuests(std::move(quests)) {}

    /// The set, or the progress or status of a quest, has changed.
    Event<> OnQuestUpdate;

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
    void CollectedTarget(QuestID id, int amount);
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

    const std::vector<Qor_QuestScriptable> allQuests;
    DailyQuestData currentActiveQuestsData;
};

/// Turns what the player does, anywhere in the game, into progress of the quests on its node.
class Qor_DailyQuest : public Component {
public:
    void Awake() override;

private:
    void Advance(QuestID id, int amount = 1) const;
    void IncreaseScore(bool isWinStreakContined);

    int levelWinInSequnce = 0;
};

}  // namespace dm
