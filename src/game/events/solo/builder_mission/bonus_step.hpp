#pragma once

#include "engine/tween/tween.hpp"
#include "game/core/event_info.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/solo/builder_mission/builder_mission.hpp"
#include "game/ui/kit/kit.hpp"

/// The event's second face: one step beside the chain, kept in the event store under a key of its own.
namespace dm {

struct GrannyMissionEvent;

/// What the event's card says of it.
class Qor_BuilderMissionEventCondition : public Component, public Qor_WeekMonthlyEventTimer::IGetUnlockEventConditions {
public:
    EventInfo thisEvent;
    Ref<Qor_WeekMonthlyEventTimer> eventBtn;

    std::string GetEventNameKey() override;
    bool UnlockedAndActiveEventCondition() override;
    bool UnlockedEventCondition() override { return CheckIsClaimedReward(); }
    /// Whether a result waits to be collected.
    static bool CheckIsClaimedReward();
    void SetStatus();
};

/// The step's bar on the button that opens it.
class Qor_BuilderMissionUiButton : public Component {
public:
    Ref<kit::Progress> bar;
    Ref<Node> _notification;
    int targetValue = 1;

    void RefreshData();

    void OnEnable() override { RefreshData(); }
};

/// Shows the step, and pays it as soon as its bar is seen to be full.
class Qor_BuilderMissionPopupManager : public Component {
public:
    explicit Qor_BuilderMissionPopupManager(Qor_GranyMissionData::GranyMissionLevelData step)
        : collectionStepInfo(std::move(step)) {}

    const Qor_GranyMissionData::GranyMissionLevelData collectionStepInfo;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<kit::Progress> FillBar;
    Ref<Node> rewardImage, paidTick;
    Ref<Qor_BuilderMissionUiButton> cardButton;

    void OpenGrannyMissionPanel();
    void CloseMenuWithoutActionButton();

    static int GetScore();
    static bool IsPaid();

    // For testers
    void CheatButtonClicked(int score);
    void ResetKeys();

private:
    static GrannyMissionEvent GetRecord();
    void CopyMainTabData();
    void ChekRewardClaim();
    void RewardClaimEffect();

    Tween motion_;
};

}  // namespace dm
