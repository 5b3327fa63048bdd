#include "game/home/daily_quests/daily_quests.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/random.hpp"
#include "game/backend/analytics/global_analytics.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/starter.hpp"

namespace dm {

using Quests = Qor_DailyQuests;
using namespace Qor_GameUtilities;

void Quests::Awake() {
    instance = this;
    Qor_EventsStarterController::dailyQuestsDue.Add(*this, &Quests::SetUpDailyQuest);
    Qor_GameDelegates::onUserDataChaged.Add(*this, &Quests::SetUpDailyQuest);
}

const Qor_QuestScriptable* Quests::Configured(QuestID id) const {
    const auto found = std::ranges::find(allQuests, id, &Qor_QuestScriptable::taskId);
    return found == allQuests.end() ? nullptr : &*found;
}

QuestData& Quests::EntryOf(QuestID id) {
    return *std::ranges::find(currentActiveQuestsData.storedRunningEvents, id, &QuestData::id);
}

QuestStatus Quests::StatusOf(QuestID id) const {
    const auto entry = std::ranges::find(ActiveQuests(), id, &QuestData::id);
    if (entry == ActiveQuests().end()) return QuestStatus::notActive;
    if (entry->rewardCollected) return QuestStatus::Collected;
    return entry->collectedAmount >= InfoOf(id).requiredAmount ? QuestStatus::Completed : QuestStatus::Active;
}

int Quests::ClaimableCount() const {
    return std::ranges::count_if(
        ActiveQuests(), [this](const QuestData& quest) { return StatusOf(quest.id) == QuestStatus::Completed; });
}

bool Quests::IsCurrent(const DailyQuestData& data) const {
    const auto& quests = data.storedRunningEvents;
    const auto isSound = [&](const QuestData& quest) {
        return Configured(quest.id) && quest.collectedAmount >= 0 &&
               std::ranges::count(quests, quest.id, &QuestData::id) == 1;
    };
    const auto drawn = DateTime::Parse(data.taskDate);
    return drawn && drawn->Date() == Now().Date() && !quests.empty() && quests.size() <= QuestsADay &&
           std::ranges::all_of(quests, isSound);
}

void Quests::SetUpDailyQuest() {
    const std::string text = Qor_MyDB::GetStringData(Qor_DBKeys::dailyQuestData);
    const auto stored = FromJson<DailyQuestData>(text);
    if (stored) LogInfo("Found Daily Quest data : {}", text);
    if (!stored || !IsCurrent(*stored)) return StartNewDailyQuest();
    currentActiveQuestsData = *stored;
    if (stored->taskStartLevel == 0) currentActiveQuestsData.taskStartLevel = Qor_MyDB::ReachedLevel();
    OnQuestUpdate();
}

void Quests::CheckDay() {
    if (!ActiveQuests().empty() && !IsCurrent(currentActiveQuestsData)) SetUpDailyQuest();
}

std::optional<QuestID> Quests::Draw() const {
    std::vector<QuestID> free;
    for (const Qor_QuestScriptable& quest : allQuests) {
        if (StatusOf(quest.taskId) == QuestStatus::notActive) free.push_back(quest.taskId);
    }
    return free.empty() ? std::nullopt : std::optional(Random().Pick(free));
}

void Quests::StartNewDailyQuest() {
    currentActiveQuestsData = {};
    for (int count = 0; count < QuestsADay; ++count) {
        if (const auto id = Draw()) currentActiveQuestsData.storedRunningEvents.push_back({*id});
    }
    Stamp();
    Qor_GlobalAnalyticsDataSetter::Change(
        [](GlobalAnalyticsData& data) { AddCountToEventData(data.DailyQuest_CountData, "Start_Count"); });
    SaveToPlayerPref();
}

void Quests::Stamp() {
    currentActiveQuestsData.taskDate = Now().ToString();
    currentActiveQuestsData.taskStartLevel = Qor_MyDB::ReachedLevel();
}

void Quests::SaveToPlayerPref() {
    Qor_MyDB::SETDATA(Qor_DBKeys::dailyQuestData, ToJson(currentActiveQuestsData));
    OnQuestUpdate();
}

void Quests::CollectedTarget(QuestID id, int amount) {
    CheckDay();
    if (StatusOf(id) != QuestStatus::Active) return;
    int& progress = EntryOf(id).collectedAmount;
    progress += std::clamp(amount, 0, InfoOf(id).requiredAmount - progress);
    LogInfo("Update in current task {0} ,new amount {1} ", NameOf(id), progress);
    SaveToPlayerPref();
}

void Quests::RefreshQuest(QuestID id) {
    CheckDay();
    const auto other = Draw();
    if (!other || StatusOf(id) != QuestStatus::Active) return;
    EntryOf(id) = {*other};
    Stamp();
    SaveToPlayerPref();
}

bool Quests::ClaimedTaskReward(QuestID id) {
    if (StatusOf(id) != QuestStatus::Completed) return false;
    LogInfo("Claimed current task {0} Reward", NameOf(id));
    EntryOf(id).rewardCollected = true;
    std::ranges::stable_sort(currentActiveQuestsData.storedRunningEvents, {}, &QuestData::rewardCollected);
    Qor_GlobalAnalyticsDataSetter::Change([&](GlobalAnalyticsData& data) {
        if (const int start = currentActiveQuestsData.taskStartLevel; start != 0)
            AddLevelToEventData(
                data.DailyQuest_LevelAnalyticsData, NameOf(id) + "_Quest", Qor_MyDB::ReachedLevel() - start, true);
        if (std::ranges::all_of(ActiveQuests(), &QuestData::rewardCollected))
            AddCountToEventData(data.DailyQuest_CountData, "End_Count");
        AddRewardsToRewardsCountData(data.DailyQuest_Rewards_Collected, InfoOf(id).taskRewards);
    });
    SaveToPlayerPref();
    return true;
}

}  // namespace dm
