#pragma once

#include <optional>

#include <set>

#include "base/date_time.hpp"
#include "base/event.hpp"
#include "game/events/framework/basic_event.hpp"
#include "game/events/team/team_quest/share_claims.hpp"
#include "game/events/team/team_quest/team_quest_data.hpp"

namespace dm {

class Qor_EventResourceLoader;

enum class TeamQuestEventState { NOT_ACTIVE, ACTIVE_AND_RUNNING, QUEST_RESULT, EVENT_FINISHED };

/// Rovad Uviredo. Each member of a team holds one quest at a time; done quests add stars to the team, and the team's
/// stars open chests that every member who did a quest shares. The member's state lives only in the member's cloud
/// record, where teammates read it; without a user id there is none.
class Qor_SquadMissionEvent : public Qor_IBasicEvent,
                              public Qor_ILevelWinDependentEvent,
                              public Qor_IAPIHandlerPlayerDataDependentEvent {
public:
    static constexpr auto Title = "Rovad Uviredo";
    /// On the device: the `TeamQuestPaidClaims` of the member's round, under this and "_" and the member's id. Under
    /// this alone, a device kept those of whoever claimed last: they are read still, for the member that they name.
    static constexpr auto PaidClaimsKey = "TeamQuestPaidClaims";

    explicit Qor_SquadMissionEvent(Qor_SquadMissionData data) : teamQuestData(std::move(data)) {}

    /// None outside a run of the game.
    static Ref<Qor_SquadMissionEvent> Get();

    /// The team totals must be worked out again; the held quest has changed.
    static inline Event<> onRecalculateTeamQuestEventData, onCurrentQuestDataChanged;

    const Qor_SquadMissionData teamQuestData;
    /// The round's bounds, from the schedule.
    DateTime eventStartDateTime, eventEndDateTime;
    TeamQuestEventState currentTeamQuestEventState = TeamQuestEventState::NOT_ACTIVE;
    std::optional<TeamQuestProgressAnimationData> ProgressAnimation;
    /// For the tester's chest.
    int _TstChest = 0;

    const std::optional<Qor_SquadMissionPlayerPrefs>& PlayerPrefs() const { return prefs_; }
    bool IsEventUnlocked() const;

    // Queries

    bool DoIHaveAnyActiveTask() const { return prefs_ && !prefs_->myActiveTask.empty(); }
    const Qor_TeamSingleQuestData* GetActiveTask() const;
    std::string GetActiveTaskID() const { return prefs_ ? prefs_->myActiveTask : ""; }
    int GetTaskScore(std::string_view taskId) const;
    bool IsRewardCollectionPending(std::string_view id) const;
    bool IsRewardCollected(std::string_view id) const;
    bool IsAnyRewardCollectionPending() const { return prefs_ && !prefs_->myRewardsToCollectIds.empty(); }
    bool IsCurrentActiveQuestCompleted() const;

    // Commands

    void OnChooseQuest(int questIndex);
    void OnLeaveQuest(int questIndex);
    /// Drops every unclaimed reward, before a quest is switched or left.
    void ClearColletIds();
    /// Claims the pending reward `id` in the member's record, where the member's other games claim too: paid where
    /// this device's claim won, by the caller, in the frame that hears it, through one of the two below. One that
    /// another game won is taken as claimed here, and pays nothing.
    Task<TeamQuestClaims::Outcome> SendClaim(std::string id);
    /// What a claim of `id` is known by in the player's record: hers, in this round of her team.
    TeamQuestClaims::Names NamesOf(const std::string& id) const;
    /// Sends the claim and takes its answer in the event that sent it or, once that is gone, in the event as it is
    /// then: a claim outlives the object that sent it.
    static Task<TeamQuestClaims::Outcome> TakeAnswer(Ref<Qor_SquadMissionEvent> sender, TeamQuestClaims::Names names);
    /// Pays the held quest's reward and marks it done; true when it did.
    bool OnQuestEventDataClaim(const std::string& questRewardID);
    /// Marks the chest claimed; the caller pays it in the same frame. True when it was pending.
    bool OnQuestChestDataClaim(int chestIndex);
    /// Settles the claims that an earlier run sent and heard no answer to, by the stored record: this device's are
    /// paid now, another game's are taken as claimed, and those that it lacks are offered again.
    Routine SettleAwaitedClaims();
    /// Makes the chests that the team's stars reach pending, for a member who did a quest.
    void UpdateChestRewardState(int totalStars);
    void UpdateEventRewardsState();
    /// When the main popup closes: a round that is over and owes nothing is finished.
    void OnCheckForEventOver();
    void UpdateEventState();
    /// The start check has set the round's bounds.
    void OnStartAndEndTimeAssigned();
    void OnProgressAnimationFetched() { ProgressAnimation.reset(); }
    void SaveData();
    /// Sends the member's record as it stands, without writing the state into it first.
    static void SaveAPIData();

    /// The goal handler.
    void OnGoalRaised(EventGoalTarget eventGoalTarget, int progress);

    // For testers

    void ForceAddProgress(int progress);
    void ForceCompleteQuestWithID(int index);
    void SetRewardChestIDToCollect();

    /// The round may have moved on: the state is loaded again, or made afresh.
    void UpdateEvent() { InitializeBasicEvent(); }
    /// The player may have joined a team: without a state one is loaded or made.
    void CheckForTeamChange() {
        if (!prefs_) InitializeBasicEvent();
    }

    void InitializeBasicEvent() override;
    Qor_EventsNames GetMyName() const override { return Qor_EventsNames::Qor_SquadMissionEvent; }
    void CollectEventRewards() override {}
    bool IsEventRunning() override;
    bool CanCollectProgress() override { return IsEventRunning(); }
    std::optional<EventStateData> GetEventStateData(int) override { return std::nullopt; }
    void OnLevelWin() override;
    void OnPlayerDataParseComplete() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void NewState();
    void Register();
    /// Stores, with the payment, that the member has been paid the claim, in its round.
    static void RecordPaid(const TeamQuestClaims::Names& claim);
    /// Takes into the state what this device has paid in its round, which the record may not hold yet, and what the
    /// record's claims hold.
    void ApplyPaidClaims();
    /// Marks `id` claimed in the state; true for a quest's.
    bool TakeAsCollected(const std::string& id);
    /// Pays the claim that this device won and heard of only now: its rewards, without a chest or a fly-in.
    void PayWonClaim(const TeamQuestClaims::Names& claim);
    /// Another game of the member's won the claim.
    void TakeLostClaim(const TeamQuestClaims::Names& claim);
    /// Makes pending the chests that `totalStars` reach and the player neither has nor is owed; true when any.
    bool OweChestsReachedBy(int totalStars);
    /// The same for the team's stars as the records now hold them, the player's state as it stands among them.
    void OweChestsReachedNow();

    std::optional<Qor_SquadMissionPlayerPrefs> prefs_;
    bool isDataChanged = false;
    RoutineHandle settling_;
};

}  // namespace dm
