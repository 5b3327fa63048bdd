#pragma once

#include "game/events/solo/builder_mission/builder_mission.hpp"
#include "game/events/solo/solo_layouts.hpp"

namespace dm {

/// The current mission: its task, its bar, its reward, and the button that claims it.
class Qor_GranyMissionPopUp : public Component {
public:
    explicit Qor_GranyMissionPopUp(Qor_GranyMissionData data) : m_granyMissionData(std::move(data)) {}

    const Qor_GranyMissionData m_granyMissionData;

    /// The popup's picture and that of the hint, for the kind of item that the mission asks for.
    struct Spinesdata {
        EventGoalTarget ItemType;
        Sprite backGroundImage, hintImage;
    };
    std::vector<Spinesdata> AllSpines;
    Ref<Image> mainImage, mergeObjectHint;

    Ref<Qor_PopOnOffHelper> Detector;
    Ref<kit::Progress> progress;
    Ref<kit::RewardSlot> reward;
    Ref<Image> m_targetImage;
    Ref<Text> m_descriptionText, ContinueButtonText;
    /// One for each mission, lit once it is done.
    std::vector<Ref<Node>> missionTicks;
    /// Raised whenever the mission or its progress may have changed.
    Event<> updateBtn;

    void ShowView();
    void ClosePopUp();
    void ContinueButtonClicked();
    void ShowRewardsInfos();
    void ShowJackpotInfo(Ref<Node> target);

    // For testers
    void OnClickOnTestButton();
    void SetGrannyMissionLastReward();

private:
    void Init();
    /// Without an entry for the kind, the last entry's pictures.
    void SetTargetSpine();
    void ClaimReward(Action claimed);
    void LeaveToPlay();

    bool claiming_ = false;
};

/// The event's home button, which also restarts the chain in a new interval.
class Qor_GranyMissionHomeButton : public Component {
public:
    Ref<Qor_GranyMissionPopUp> popup;
    GoalButton parts;

    /// Once the schedule has been stored.
    void Init();
    void OpenGrannyMission();

private:
    void UpdateProgressStateOnButton();
};

}  // namespace dm
