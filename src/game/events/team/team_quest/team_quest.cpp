#include "game/events/team/team_quest/team_quest.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/data_manager.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/team/common/team_members.hpp"
#include "game/events/team/team_quest/team_totals.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm {
namespace {

constexpr auto Key = Qor_DBKeys::Qor_SquadMissionEvent;

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

void Remove(std::vector<std::string>& ids, std::string_view id) {
    std::erase(ids, std::string(id));
}

/// Where the device keeps what it paid to the player, which another account signed in there cannot write over.
std::string PaidClaimsKeyOf(const std::string& userId) {
    return std::string(Qor_SquadMissionEvent::PaidClaimsKey) + "_" + userId;
}

/// What the device paid the player in her latest round. What it kept under one key for every account is hers when it
/// names her, and goes under her own key as it is read.
std::optional<TeamQuestPaidClaims> KeptPaidClaims(const std::string& userId) {
    auto kept = FromJson<TeamQuestPaidClaims>(SPrefs::GetString(PaidClaimsKeyOf(userId)));
    if (kept && kept->userID != userId) kept.reset();
    const auto former = FromJson<TeamQuestPaidClaims>(SPrefs::GetString(Qor_SquadMissionEvent::PaidClaimsKey));
    if (!former || former->userID != userId) return kept;
    if (!kept) {
        kept = former;
    } else if (kept->currentTeamID == former->currentTeamID && kept->EventStartDate == former->EventStartDate) {
        for (const std::string& id : former->ids) {
            if (!Contains(kept->ids, id)) kept->ids.push_back(id);
        }
    }
    SPrefs::SetString(PaidClaimsKeyOf(userId), ToJson(*kept));
    SPrefs::DeleteKey(Qor_SquadMissionEvent::PaidClaimsKey);
    return kept;
}

}  // namespace

Ref<Qor_SquadMissionEvent> Qor_SquadMissionEvent::Get() {
    const auto& starter = Qor_EventsStarterController::instance;
    return starter ? starter->GetOnlineEvent<Qor_SquadMissionEvent>() : Ref<Qor_SquadMissionEvent>();
}

bool Qor_SquadMissionEvent::IsEventUnlocked() const {
    return EventStore::IsEventUnlocked(Key);
}
bool Qor_SquadMissionEvent::IsEventRunning() {
    return EventStore::IsEventUnlockedAndActive(Key);
}

void Qor_SquadMissionEvent::Start() {
    // A claim that an earlier run sent and heard no answer to is settled as the game starts, whether or not the event
    // is opened, or as soon as the cloud can be read.
    RestartRoutine(settling_, SettleAwaitedClaims());
}

void Qor_SquadMissionEvent::OnEnable() {
    Qor_EventsStarterController::onGameEventTargetRaise.Add(*this, &Qor_SquadMissionEvent::OnGoalRaised);
    Qor_GameDelegates::onFirebaseInitialized.Add(*this, [this] { RestartRoutine(settling_, SettleAwaitedClaims()); });
}
void Qor_SquadMissionEvent::OnDisable() {
    Qor_EventsStarterController::onGameEventTargetRaise.RemoveAll(*this);
    Qor_GameDelegates::onFirebaseInitialized.RemoveAll(*this);
}

void Qor_SquadMissionEvent::InitializeBasicEvent() {
    prefs_.reset();
    const UserRecord user = Qor_CurrentUser::User();
    if (user->ID.empty()) return;
    auto stored = TeamQuestUtilities::ConvertPrefs(user->TeamQuestPrefsDataString);
    if (eventStartDateTime == DateTime()) {
        // Until the schedule has told the round, a stored state cannot be judged, and is not to be replaced.
        prefs_ = std::move(stored);
    } else if (stored && TeamEvents::IsOfRound(
                             stored->EventStartDate, stored->currentTeamID, eventStartDateTime.ToUtc(), user->TeamID)) {
        prefs_ = std::move(stored);
    } else {
        NewState();
    }
    ApplyPaidClaims();
    UpdateEventState();
    onCurrentQuestDataChanged();
    Register();
    RestartRoutine(settling_, SettleAwaitedClaims());
}

void Qor_SquadMissionEvent::RecordPaid(const TeamQuestClaims::Names& claim) {
    auto paid = KeptPaidClaims(claim.userID);
    if (!paid || paid->currentTeamID != claim.currentTeamID || paid->EventStartDate != claim.EventStartDate)
        paid = TeamQuestPaidClaims{
            .userID = claim.userID, .currentTeamID = claim.currentTeamID, .EventStartDate = claim.EventStartDate};
    if (!Contains(paid->ids, claim.id)) paid->ids.push_back(claim.id);
    SPrefs::SetString(PaidClaimsKeyOf(claim.userID), ToJson(*paid));
}

void Qor_SquadMissionEvent::ApplyPaidClaims() {
    if (!prefs_) return;
    const UserRecord user = Qor_CurrentUser::User();
    std::vector<std::string> ids;
    const auto paid = KeptPaidClaims(user->ID);
    if (paid && paid->currentTeamID == prefs_->currentTeamID && paid->EventStartDate == prefs_->EventStartDate)
        ids = paid->ids;
    // Claimed in the record by another game, or by this one: either paid where its token won. One that this device
    // awaits an answer to is left to the settling, which pays it if it is this device's.
    const online::AwaitedClaims<TeamQuestClaims::Names> awaited = TeamQuestClaims::Awaited();
    for (const TeamQuestClaims::Claim& claim : TeamQuestClaims::Read(user->TeamQuestClaims)) {
        if (claim.currentTeamID != prefs_->currentTeamID || claim.EventStartDate != prefs_->EventStartDate ||
            Contains(ids, claim.id) || awaited.TokenOf(NamesOf(claim.id)))
            continue;
        ids.push_back(claim.id);
    }
    bool changed = false, questDone = false;
    for (const std::string& id : ids) {
        if (IsRewardCollected(id)) continue;
        changed = true;
        questDone |= TakeAsCollected(id);
    }
    // A quest paid here that the record missed missed its chest too.
    if (questDone) OweChestsReachedNow();
    if (changed) SaveData();
}

bool Qor_SquadMissionEvent::TakeAsCollected(const std::string& id) {
    Remove(prefs_->myRewardsToCollectIds, id);
    prefs_->OnRewardCollected(id);
    if (teamQuestData.IndexOfQuest(id) < 0) return false;
    if (!prefs_->HasDone(id)) prefs_->myDoneTasks.push_back(id);
    if (prefs_->myActiveTask == id) {
        prefs_->myActiveTask.clear();
        prefs_->myActiveTaskProgress.clear();
    }
    return true;
}

TeamQuestClaims::Names Qor_SquadMissionEvent::NamesOf(const std::string& id) const {
    return {.userID = Qor_CurrentUser::User()->ID,
        .currentTeamID = prefs_ ? prefs_->currentTeamID : "",
        .EventStartDate = prefs_ ? prefs_->EventStartDate : 0,
        .id = id};
}

Task<TeamQuestClaims::Outcome> Qor_SquadMissionEvent::SendClaim(std::string id) {
    const TeamQuestClaims::Names names = NamesOf(id);
    if (!prefs_ || !IsRewardCollectionPending(id) || TeamQuestClaims::IsRunning(names) || names.userID.empty())
        return Task<TeamQuestClaims::Outcome>::Resolved(TeamQuestClaims::Outcome::Unheard);
    return TakeAnswer(this, names);
}

Task<TeamQuestClaims::Outcome> Qor_SquadMissionEvent::TakeAnswer(
    Ref<Qor_SquadMissionEvent> sender, TeamQuestClaims::Names names) {
    using enum TeamQuestClaims::Outcome;
    const TeamQuestClaims::Outcome outcome = co_await TeamQuestClaims::Send(names);
    // With no event now the claim stays awaited, for the next start to settle.
    const Ref<Qor_SquadMissionEvent> event = sender ? sender : Get();
    if (!event) co_return outcome;
    if (outcome == Lost) event->TakeLostClaim(names);
    // A quest is paid here, in the frame that hears its claim stored, whether or not the row that asked still shows;
    // one that is no longer the held quest of this round is paid as the next start would pay it.
    const std::string& id = names.id;
    if (outcome == Won && event->teamQuestData.GetQuestOf(id) &&
        (event->NamesOf(id) != names || !event->OnQuestEventDataClaim(id)))
        event->PayWonClaim(names);
    co_return outcome;
}

void Qor_SquadMissionEvent::TakeLostClaim(const TeamQuestClaims::Names& claim) {
    TeamQuestClaims::Awaited().Forget(claim);
    LogInfo("The team quest's {} was claimed by another game of the player's, and pays nothing here", claim.id);
    if (!prefs_ || NamesOf(claim.id) != claim || IsRewardCollected(claim.id)) return;
    if (TakeAsCollected(claim.id)) OweChestsReachedNow();
    SaveData();
    onRecalculateTeamQuestEventData();
    onCurrentQuestDataChanged();
}

void Qor_SquadMissionEvent::PayWonClaim(const TeamQuestClaims::Names& claim) {
    TeamQuestClaims::Awaited().Forget(claim);
    Rewards rewards;
    if (const Qor_TeamSingleQuestData* quest = teamQuestData.GetQuestOf(claim.id))
        rewards.push_back(quest->questReward);
    const auto& chests = teamQuestData.teamQuestCheckPointRewardDatas;
    for (int index = 0; index < std::ssize(chests); ++index) {
        if (Qor_SquadMissionData::GetChestRewardIDOf(index) == claim.id)
            rewards = chests[index].DividedRewardsOfChest();
    }
    LogInfo("The team quest's {} was claimed before its answer was lost: it pays now", claim.id);
    for (const RewardDataType& reward : rewards) Qor_MyDB::AddReward(reward.SelectRewardType, reward.Amount);
    // Kept under its own round, which the state, once loaded, takes in as paid.
    RecordPaid(claim);
    if (!prefs_ || NamesOf(claim.id) != claim) return;
    if (!IsRewardCollected(claim.id) && TakeAsCollected(claim.id)) OweChestsReachedNow();
    SaveData();
    onRecalculateTeamQuestEventData();
    onCurrentQuestDataChanged();
}

Routine Qor_SquadMissionEvent::SettleAwaitedClaims() {
    using enum TeamQuestClaims::Outcome;
    // At the start the stored id is known before the player's record has come in.
    std::string me = Qor_CurrentUser::User()->ID;
    if (me.empty()) me = Qor_CurrentUser::StoredId();
    if (me.empty()) co_return;
    for (const auto& [claim, token] : TeamQuestClaims::Awaited().All()) {
        if (claim.userID != me || TeamQuestClaims::IsRunning(claim)) continue;
        const std::optional<TeamQuestClaims::Outcome> stored = co_await TeamQuestClaims::Check(claim, token);
        // Unread, it waits for the next start; one sent meanwhile is settled by its own answer.
        if (stored == Unheard || TeamQuestClaims::IsRunning(claim) || !TeamQuestClaims::Awaited().TokenOf(claim))
            continue;
        if (stored == Won)
            PayWonClaim(claim);
        else if (stored == Lost)
            TakeLostClaim(claim);
        else
            TeamQuestClaims::Awaited().Forget(claim);
    }
}

void Qor_SquadMissionEvent::NewState() {
    const UserRecord user = Qor_CurrentUser::User();
    prefs_ =
        Qor_SquadMissionPlayerPrefs{.EventStartDate = eventStartDateTime.ToUtc().ticks, .currentTeamID = user->TeamID};
    const std::string json = ToJson(*prefs_);
    Qor_DebugFile::DebugNormalMsg("Team Quest Issue 11 : " + json);
    user->TeamQuestPrefsDataString = json;
    SaveAPIData();
}

void Qor_SquadMissionEvent::SaveAPIData() {
    Qor_UserManager::UpdatedUserIfRequire(false);
}

void Qor_SquadMissionEvent::Register() {
    if (!Qor_EventsDataManager::instance) return;
    if (CanCollectProgress())
        Qor_EventsDataManager::instance->AddEvent(*this);
    else
        Qor_EventsDataManager::instance->RemoveEvent(*this);
}

void Qor_SquadMissionEvent::OnPlayerDataParseComplete() {
    const UserRecord user = Qor_CurrentUser::User();
    Qor_DebugFile::DebugNormalMsg("Team Quest Issue 8 : " + user->TeamQuestPrefsDataString);
    if (!user->TeamQuestPrefsDataString.empty())
        prefs_ = TeamQuestUtilities::ConvertPrefs(user->TeamQuestPrefsDataString);
    if (!prefs_ || eventStartDateTime != DateTime()) return InitializeBasicEvent();
    ApplyPaidClaims();
    UpdateEventState();
    Register();
    RestartRoutine(settling_, SettleAwaitedClaims());
}

void Qor_SquadMissionEvent::OnLevelWin() {
    if (isDataChanged) SaveData();
}

const Qor_TeamSingleQuestData* Qor_SquadMissionEvent::GetActiveTask() const {
    return DoIHaveAnyActiveTask() ? teamQuestData.GetQuestOf(prefs_->myActiveTask) : nullptr;
}

int Qor_SquadMissionEvent::GetTaskScore(std::string_view taskId) const {
    if (!DoIHaveAnyActiveTask() || prefs_->myActiveTask != taskId) return 0;
    int score = 0;
    for (const int progress : prefs_->myActiveTaskProgress) score += std::max(progress, 0);
    return score;
}

bool Qor_SquadMissionEvent::IsRewardCollectionPending(std::string_view id) const {
    return prefs_ && Contains(prefs_->myRewardsToCollectIds, id);
}
bool Qor_SquadMissionEvent::IsRewardCollected(std::string_view id) const {
    return prefs_ && Contains(prefs_->myRewardCollectedIds, id);
}

bool Qor_SquadMissionEvent::IsCurrentActiveQuestCompleted() const {
    const Qor_TeamSingleQuestData* quest = GetActiveTask();
    if (!quest) return false;
    const auto& progress = prefs_->myActiveTaskProgress;
    for (size_t goal = 0; goal < quest->taskSingleQuestGoalDatas.size(); ++goal) {
        const int have = goal < progress.size() ? progress[goal] : 0;
        if (have < quest->taskSingleQuestGoalDatas[goal].requiredAmount) return false;
    }
    return true;
}

void Qor_SquadMissionEvent::UpdateEventState() {
    using enum TeamQuestEventState;
    currentTeamQuestEventState = NOT_ACTIVE;
    if (!prefs_) return;
    if (prefs_->EventFinishedDate != 0)
        currentTeamQuestEventState = EVENT_FINISHED;
    else if (IsEventRunning())
        currentTeamQuestEventState = ACTIVE_AND_RUNNING;
    else if (IsEventUnlocked() && IsAnyRewardCollectionPending())
        currentTeamQuestEventState = QUEST_RESULT;
}

void Qor_SquadMissionEvent::OnCheckForEventOver() {
    if (prefs_ && IsEventUnlocked() && !IsEventRunning() && !IsAnyRewardCollectionPending()) {
        prefs_->EventFinishedDate = Qor_GameUtilities::Now().ticks;
        SaveData();
    }
    UpdateEventState();
}

void Qor_SquadMissionEvent::OnGoalRaised(EventGoalTarget eventGoalTarget, int progress) {
    const Qor_TeamSingleQuestData* quest = GetActiveTask();
    if (currentTeamQuestEventState == TeamQuestEventState::ACTIVE_AND_RUNNING && quest) {
        const auto& goals = quest->taskSingleQuestGoalDatas;
        auto& have = prefs_->myActiveTaskProgress;
        if (have.size() < goals.size()) {
            have.resize(goals.size(), 0);
            isDataChanged = true;
        }
        int added = 0;
        for (size_t goal = 0; goal < goals.size(); ++goal) {
            if (goals[goal].taskTarget != eventGoalTarget) continue;
            const int old = have[goal];
            // Counted wide: a large raise, such as a tester's, fills the goal rather than wrapping below zero.
            have[goal] = static_cast<int>(
                std::clamp<int64_t>(int64_t{old} + progress, 0, std::max(goals[goal].requiredAmount, 0)));
            added += have[goal] - old;
            isDataChanged = true;
        }
        UpdateEventRewardsState();
        if (added >= 1) {
            const std::string id = prefs_->myActiveTask;
            ProgressAnimation = TeamQuestProgressAnimationData{.taskID = id,
                .previousScoreValue = std::max(GetTaskScore(id) - added, 0),
                .totalAddedProgress = added,
                .totalTargetProgress = quest->TotalTarget(),
                .isTaskCompleted = IsRewardCollectionPending(id),
                .taskCompletedStarAdded = quest->starRewardOfQuest};
        }
    }
    if (isDataChanged) SaveData();
}

void Qor_SquadMissionEvent::UpdateEventRewardsState() {
    if (!DoIHaveAnyActiveTask()) return;
    if (IsCurrentActiveQuestCompleted() && !IsRewardCollected(prefs_->myActiveTask))
        prefs_->AddRewardToClaim(prefs_->myActiveTask);
    SaveData();
}

void Qor_SquadMissionEvent::UpdateChestRewardState(int totalStars) {
    if (OweChestsReachedBy(totalStars)) SaveData();
}

bool Qor_SquadMissionEvent::OweChestsReachedBy(int totalStars) {
    if (!prefs_ || prefs_->myDoneTasks.empty()) return false;
    bool any = false;
    const auto& chests = teamQuestData.teamQuestCheckPointRewardDatas;
    for (int index = 0; index < std::ssize(chests); ++index) {
        const std::string id = Qor_SquadMissionData::GetChestRewardIDOf(index);
        if (chests[index].goalToReach > totalStars || IsRewardCollected(id) || IsRewardCollectionPending(id)) continue;
        prefs_->AddRewardToClaim(id);
        any = true;
    }
    return any;
}

void Qor_SquadMissionEvent::OweChestsReachedNow() {
    // The team's stars are summed from the records, the player's own among them.
    Qor_CurrentUser::User()->TeamQuestPrefsDataString = ToJson(*prefs_);
    OweChestsReachedBy(TeamQuestEventCalculationData::Of(*this).totalStarsCollected);
}

void Qor_SquadMissionEvent::OnChooseQuest(int questIndex) {
    if (!prefs_ || questIndex < 0 || questIndex >= std::ssize(teamQuestData.teamSingleQuestDatas)) return;
    prefs_->myActiveTask = Qor_SquadMissionData::GetQuestIDOf(questIndex);
    prefs_->myActiveTaskProgress.assign(
        teamQuestData.teamSingleQuestDatas[questIndex].taskSingleQuestGoalDatas.size(), 0);
    SaveData();
    onRecalculateTeamQuestEventData();
    onCurrentQuestDataChanged();
}

void Qor_SquadMissionEvent::OnLeaveQuest(int questIndex) {
    if (!prefs_ || prefs_->myActiveTask != Qor_SquadMissionData::GetQuestIDOf(questIndex))
        return onRecalculateTeamQuestEventData();
    prefs_->myActiveTask.clear();
    prefs_->myActiveTaskProgress.clear();
    SaveData();
    onRecalculateTeamQuestEventData();
    onCurrentQuestDataChanged();
}

void Qor_SquadMissionEvent::ClearColletIds() {
    if (prefs_) prefs_->myRewardsToCollectIds.clear();
}

bool Qor_SquadMissionEvent::OnQuestEventDataClaim(const std::string& questRewardID) {
    if (questRewardID.empty()) return false;
    const Qor_TeamSingleQuestData* quest = teamQuestData.GetQuestOf(questRewardID);
    // Only the held quest can be claimed, and only the quest that was asked for is paid.
    if (!quest || !prefs_ || prefs_->myActiveTask != questRewardID || !IsRewardCollectionPending(questRewardID)) {
        onRecalculateTeamQuestEventData();
        return false;
    }
    Qor_MyDB::AddReward(quest->questReward.SelectRewardType, quest->questReward.Amount);
    TeamQuestClaims::Awaited().Forget(NamesOf(questRewardID));
    RecordPaid(NamesOf(questRewardID));
    Remove(prefs_->myRewardsToCollectIds, questRewardID);
    prefs_->OnRewardCollected(questRewardID);
    if (!prefs_->HasDone(questRewardID)) prefs_->myDoneTasks.push_back(questRewardID);
    prefs_->myActiveTask.clear();
    prefs_->myActiveTaskProgress.clear();
    // The chest that this star brings the team to is owed from now, in the same record as the quest: after the round
    // the popup's close would otherwise find nothing owed and close the round over it.
    OweChestsReachedNow();
    SaveData();
    onRecalculateTeamQuestEventData();
    onCurrentQuestDataChanged();
    return true;
}

bool Qor_SquadMissionEvent::OnQuestChestDataClaim(int chestIndex) {
    const std::string id = Qor_SquadMissionData::GetChestRewardIDOf(chestIndex);
    const bool pending = IsRewardCollectionPending(id);
    // The caller pays in this frame either way: a claim of the chest that this device won is settled by it, though a
    // switch of quest dropped the chest from those pending while the claim was on its way.
    const TeamQuestClaims::Names names = NamesOf(id);
    const bool won = prefs_ && TeamQuestClaims::Awaited().TokenOf(names).has_value();
    if (pending || won) {
        TeamQuestClaims::Awaited().Forget(names);
        RecordPaid(NamesOf(id));
        Remove(prefs_->myRewardsToCollectIds, id);
        prefs_->OnRewardCollected(id);
        SaveData();
        onCurrentQuestDataChanged();
    }
    onRecalculateTeamQuestEventData();
    return pending;
}

void Qor_SquadMissionEvent::OnStartAndEndTimeAssigned() {
    if (!prefs_ || prefs_->EventStartDate != 0) return InitializeBasicEvent();
    prefs_->EventStartDate = eventStartDateTime.ToUtc().ticks;
    SaveData();
}

void Qor_SquadMissionEvent::SaveData() {
    if (!prefs_) return;
    const UserRecord user = Qor_CurrentUser::User();
    user->TeamQuestPrefsDataString = ToJson(*prefs_);
    Qor_UserManager::UpdatedUserIfRequire(true);
}

void Qor_SquadMissionEvent::ForceAddProgress(int progress) {
    const Qor_TeamSingleQuestData* quest = GetActiveTask();
    if (!quest) return;
    for (const auto goal : quest->taskSingleQuestGoalDatas) OnGoalRaised(goal.taskTarget, progress);
}

void Qor_SquadMissionEvent::ForceCompleteQuestWithID(int index) {
    if (!prefs_ || index < 0 || index >= std::ssize(teamQuestData.teamSingleQuestDatas)) return;
    const std::string id = Qor_SquadMissionData::GetQuestIDOf(index);
    if (prefs_->myActiveTask == id) {
        prefs_->myActiveTask.clear();
        prefs_->myActiveTaskProgress.clear();
        onCurrentQuestDataChanged();
    }
    if (!prefs_->HasDone(id)) prefs_->myDoneTasks.push_back(id);
    prefs_->OnRewardCollected(id);
    SaveData();
}

void Qor_SquadMissionEvent::SetRewardChestIDToCollect() {
    if (!prefs_) return;
    const std::string id = Qor_SquadMissionData::GetChestRewardIDOf(_TstChest);
    Remove(prefs_->myRewardCollectedIds, id);
    prefs_->myRewardsToCollectIds.push_back(id);
    SaveData();
    UpdateEventRewardsState();
    onRecalculateTeamQuestEventData();
}

}  // namespace dm
