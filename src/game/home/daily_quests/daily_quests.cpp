/*
 * Keeps the day's quests: draws them, checks and restores the stored set, moves progress and
 * records claims. `StatusOf` derives a quest's state from its entry and the configuration, and the
 * changing methods test it before they touch an entry. Changes of progress, swaps and claims end
 * in `SaveToPlayerPref`, which writes the whole set and raises `OnQuestUpdate`. `setUpFor_` and
 * `seen_` tell a foreign change of the store from the quests' own writes. The `stayActive` clock
 * runs beside this as a routine, and its minutes are not stored.
 */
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
    // The events start again at each of these; so does the `stayActive` clock, from its full time.
    const auto restart = [this] {
        SetUpDailyQuest();
        StartEvent();
    };
    Qor_EventsStarterController::dailyQuestsDue.Add(*this, restart);
    // The player's record is sent, and this raised, at every change of it. The day's set is looked at again only
    // when another player has signed in or out, or a restore has put another set in the store; before the start-up
    // has looked at it, that is the start-up's to do.
    Qor_GameDelegates::onUserDataChaged.Add(*this, [this, restart] {
        if (!setUpFor_) return;
        // Same player and same set, so only the clock starts over. `setUpFor_` catches a change of
        // player even if both records hold the same text.
        if (*setUpFor_ == Qor_MyDB::GetStringData(Qor_DBKeys::UserUniqueIDForDataSave) &&
            Qor_MyDB::GetStringData(Qor_DBKeys::dailyQuestData) == seen_)
            return StartEvent();
        restart();
    });
    Qor_GameDelegates::onLevelWin.Add(*this, &Quests::StartEvent);
    Qor_GameDelegates::OnDailyQuestDataAdded.Add(*this, &Quests::OnDailyQuestDataAdded);
}

const Qor_QuestScriptable* Quests::Configured(QuestID id) const {
    const auto found = std::ranges::find(allQuests, id, &Qor_QuestScriptable::taskId);
    return found == allQuests.end() ? nullptr : &*found;
}

QuestData& Quests::EntryOf(QuestID id) {
    // The id must be in the set, as the result of the search is used unchecked. Callers make sure
    // of it by testing `StatusOf` first.
    return *std::ranges::find(currentActiveQuestsData.storedRunningEvents, id, &QuestData::id);
}

// A claim outranks the amounts, so a collected quest stays Collected. Otherwise, with a target of
// 5, an amount of 4 gives Active and 5 gives Completed.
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

// A stored set counts only if it was drawn on today's date and each entry is configured, not
// negative and listed once. Fewer than `QuestsADay` entries are accepted, but none at all is not.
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
    setUpFor_ = Qor_MyDB::GetStringData(Qor_DBKeys::UserUniqueIDForDataSave);
    const std::string text = Qor_MyDB::GetStringData(Qor_DBKeys::dailyQuestData);
    seen_ = text;
    const auto stored = FromJson<DailyQuestData>(text);
    if (stored) LogInfo("Found Daily Quest data : {}", text);
    if (!stored || !IsCurrent(*stored)) return StartNewDailyQuest();
    currentActiveQuestsData = *stored;
    // A start level of 0 is taken as unset. The replacement lives in memory until the next save
    // writes it.
    if (stored->taskStartLevel == 0) currentActiveQuestsData.taskStartLevel = Qor_MyDB::ReachedLevel();
    OnQuestUpdate();
}

void Quests::CheckDay() {
    // An empty set has not been set up yet and is left alone here.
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
    // The old set's clock must not complete a quest of the new one. It runs again from the next
    // `StartEvent`, if the set holds an active `stayActive`.
    timerCorutine.Stop();
    currentActiveQuestsData = {};
    for (int count = 0; count < QuestsADay; ++count) {
        // Each pick goes in before the next `Draw`, which skips quests already in the set, so none
        // comes twice. With only two quests configured, the set has two.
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
    // Set before the write, so that the `onUserDataChaged` handler finds the store equal to
    // `seen_` and does not set the day up again.
    seen_ = ToJson(currentActiveQuestsData);
    Qor_MyDB::SETDATA(Qor_DBKeys::dailyQuestData, seen_);
    OnQuestUpdate();
}

void Quests::CollectedTarget(QuestID id, int amount) {
    CheckDay();
    if (StatusOf(id) != QuestStatus::Active) return;
    int& progress = EntryOf(id).collectedAmount;
    const bool total = std::ranges::count(taskToNotSumAndAdd, id) > 0;
    // With a target of 10 and progress of 8, an amount of 5 gives 13, cut to 10. For a kind that
    // reports a total, the same 5 replaces the 8, so progress can also fall.
    progress = std::clamp(total ? amount : progress + amount, 0, InfoOf(id).requiredAmount);
    LogInfo("Update in current task {0} ,new amount {1} ", NameOf(id), progress);
    SaveToPlayerPref();
}

void Quests::OnDailyQuestDataAdded() {
    CheckDay();
    // Works on a copy, because `CollectedTarget` can replace the set through `CheckDay` during the
    // loop.
    for (const QuestData quest : std::vector(ActiveQuests())) {
        int* counter = Qor_DailyQuest::CounterOf(quest.id);
        if (!counter) continue;
        // The count is emptied afterwards even if the quest was already complete and took nothing.
        // Kinds outside the set keep their counts.
        CollectedTarget(quest.id, *counter);
        *counter = 0;
    }
}

void Quests::StartEvent() {
    timerCorutine.Stop();
    if (StatusOf(QuestID::stayActive) == QuestStatus::Active)
        timerCorutine = StartRoutine(StartClockForTime(InfoOf(QuestID::stayActive).requiredAmount));
}

// The target is in minutes: 15 gives fifteen waits and fifteen raises of `onMiniutePass`. The last
// raise comes with 0 left, just before the quest is completed.
Routine Quests::StartClockForTime(int minutes) {
    remaningTime = minutes;
    while (remaningTime > 0) {
        co_await Seconds(60);
        --remaningTime;
        onMiniutePass();
    }
    OnStayActiveCompleted();
}

void Quests::OnStayActiveCompleted() {
    // Passing the full target completes the quest whether its kind adds up or is set.
    CollectedTarget(QuestID::stayActive, InfoOf(QuestID::stayActive).requiredAmount);
}

std::optional<int> Quests::GetRemaningTime() const {
    return timerCorutine ? std::optional(remaningTime) : std::nullopt;
}

void Quests::ResetTaskData(QuestID id) {
    const auto entry = std::ranges::find(currentActiveQuestsData.storedRunningEvents, id, &QuestData::id);
    if (entry == currentActiveQuestsData.storedRunningEvents.end()) return;
    *entry = {id};
    LogInfo("Reset current task {0} Reward", NameOf(id));
    SaveToPlayerPref();
}

void Quests::RefreshQuest(QuestID id) {
    CheckDay();
    // Drawn while the old quest is still in the set, so the swap cannot return the same one.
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
    // Claimed quests move to the end and the others keep their order: claiming A in A, B, C gives
    // B, C, A. The panel's cards follow this order.
    std::ranges::stable_sort(currentActiveQuestsData.storedRunningEvents, {}, &QuestData::rewardCollected);
    Qor_GlobalAnalyticsDataSetter::Change([&](GlobalAnalyticsData& data) {
        // Records the levels gained since the set was stamped: a start at 12 and a claim at 15
        // give 3.
        if (const int start = currentActiveQuestsData.taskStartLevel; start != 0)
            AddLevelToEventData(
                data.DailyQuest_LevelAnalyticsData, NameOf(id) + "_Quest", Qor_MyDB::ReachedLevel() - start, true);
        // The claim is already marked above, so the last quest's claim is the one that counts the
        // set as ended.
        if (std::ranges::all_of(ActiveQuests(), &QuestData::rewardCollected))
            AddCountToEventData(data.DailyQuest_CountData, "End_Count");
        AddRewardsToRewardsCountData(data.DailyQuest_Rewards_Collected, InfoOf(id).taskRewards);
    });
    SaveToPlayerPref();
    return true;
}

}  // namespace dm
