#pragma once

#include "base/task.hpp"
#include "engine/scene/component.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/team/team_quest/team_totals.hpp"

namespace dm {

class Qor_BaseHintUIView;
class Qor_EventTargetView;
class Qor_SquadMissionEvent;
class Qor_SquadMissionEventInfoPopUp;
class Qor_SquadMissionMainPopUp;
class Qor_SquadMissionEventStartCheck;

/// Rovad Uviredo's screens in the home scene: which popup a tap opens, the team totals they all read, and the chests.
class Qor_SquadMissionController : public Component {
public:
    static inline Ref<Qor_SquadMissionController> Instance;
    /// The start ticks of the round whose information popup was last shown while it ran.
    static constexpr auto ShowedTimeKey = "TeamQuestEventShowedTime";

    Ref<Qor_BaseHintUIView> HintUIView;
    Ref<Qor_SquadMissionEventInfoPopUp> infoPopup;
    Ref<Qor_SquadMissionMainPopUp> mainPopup;
    Ref<Qor_SquadMissionEventStartCheck> startCheck;
    TeamQuestEventCalculationData teamQuestEventCalculationData;
    /// For testers: made-up members that `AddFakeData` counts beside the real ones.
    UserList fakeLBUserDetails;

    static Ref<Qor_SquadMissionEvent> Event();
    /// Loads the users and teams, if they are not yet, under the loading overlay, which names the event's data.
    static Task<> LoadEventData(bool canShowLoading);
    /// The same, then the friends' data, and a moment for the screens, all under the overlay: the main popup's wait.
    static Task<> LoadEventDataAndFriends();

    void OnButtonClick_Play();
    void CheckForEventPopUpShow();
    /// Whether the information popup is still due in this round.
    bool CanShowPanel() const;
    void OnClaimRewardBox(int index);
    void OnRewardsClaimAnimationOver();
    void InitializeTeamQuestEventCalculationData();
    /// For testers: the made-up members join the participants, and those with a done quest the rewardable ones; the
    /// stars and the quests' lists stay as they are.
    void AddFakeData();
    static std::string LastPopUpShowdEventTime();
    static void SetLastPopUpShowdEventTime(int64_t ticks);
    static void ClearKey();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine PlayButtonCoroutine();
    /// Pays the chest's share once the member's record holds this device's claim of it.
    Routine ClaimRewardBox(int index);
    RoutineHandle play_, claim_;
};

/// The home button's side of the schedule: it gives the event the round's bounds and opens it.
class Qor_SquadMissionEventStartCheck : public Component,
                                        public Qor_WeekMonthlyEventTimer::IGetUnlockEventConditions,
                                        public Qor_WeekMonthlyEventTimer::IDBKeysDependentEvent {
public:
    static inline Ref<Qor_SquadMissionEventStartCheck> instance;

    Ref<Qor_WeekMonthlyEventTimer> timeScript;
    Ref<Qor_SquadMissionController> controller;
    /// The goals of the held quest, on the home button.
    Ref<Qor_EventTargetView> currentQuestImageSetter;
    /// Opening skips loading users and teams.
    bool isTeamUpdateOnce = false;

    int TeamMemeberRequired() const;
    void SaveStartAndEndTime();
    /// The schedule has judged the event.
    void StartThisEvent();
    bool CheckIsUnlockedAt() const;
    void InitEventUIButton();
    void UnlockedBtnClick();
    void OnCheckForTeamQuestIcon();
    /// The home button outstays the round while rewards wait.
    void ShowHomeButton();

    bool UnlockedAndActiveEventCondition() override;
    /// After the round, while the member has rewards to claim.
    bool UnlockedEventCondition() override;
    std::string GetEventNameKey() override;
    void OnDbKeysSet() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override { OnCheckForTeamQuestIcon(); }
    void OnDisable() override;

private:
    Routine OpenPopupIE();
    Routine ReadOwnRecord();
    RoutineHandle open_;
};

}  // namespace dm
