/*
 * Fills the mission popup from the event's mission data and carries a finished mission through its
 * claim. The main button either leaves to the play popup or, once the target is met, pays the
 * reward, moves the chain on and redraws for the next mission. Drawing and claiming both raise
 * updateBtn, to which the home button listens, so its picture, fill and dot follow the popup.
 */
#include "game/events/solo/builder_mission/mission_popup.hpp"

#include "engine/tween/tween.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/my_db.hpp"
#include "game/home/map/start_steps.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {

using MissionPopup = Qor_GranyMissionPopUp;

void MissionPopup::ShowView() {
    Init();
    SetTargetSpine();
    Detector->SetActive(true);
}

void MissionPopup::SetTargetSpine() {
    // The fallback below takes back(), which an empty list does not have.
    if (AllSpines.empty()) return;
    const EventGoalTarget kind = m_granyMissionData.Current().targetType;
    const auto found = std::ranges::find(AllSpines, kind, &Spinesdata::ItemType);
    const Spinesdata& spine = found == AllSpines.end() ? AllSpines.back() : *found;
    mainImage->sprite = spine.backGroundImage;
    mergeObjectHint->sprite = spine.hintImage;
}

void MissionPopup::Init() {
    const auto& mission = m_granyMissionData.Current();
    reward->Show(mission.reward.front());
    // The slot has room for one reward only. A bundle therefore swaps the icon that Show has just
    // set for the gift picture and blanks the amount, which would be that of the first reward
    // alone.
    if (mission.reward.size() > 1) {
        reward->icon->sprite = m_granyMissionData.GiftSprite;
        reward->amount->SetText("");
    }
    m_descriptionText->SetText(m_granyMissionData.GetTaskText());
    m_targetImage->sprite = m_granyMissionData.GetTargetImage(mission.targetType);
    // Progress can run past the target, so it is capped: 25 counted towards 20 shows as 20 of 20.
    progress->Show(std::min(Qor_BuilderMission::Progress(), mission.targetAmount), mission.targetAmount);
    // CurrentLevel counts from zero, so at level 2 the ticks 0 and 1 are lit.
    for (int level = 0; const auto& tick : missionTicks) tick->SetActive(level++ < m_granyMissionData.CurrentLevel());
    ContinueButtonText->SetTerm(m_granyMissionData.IsClaimReady() ? "Claim" : "Continue");
    updateBtn();
}

void MissionPopup::ClosePopUp() {
    Detector->SetActive(false);
}

void MissionPopup::LeaveToPlay() {
    // The delayed call after a claim may find the popup closed already, by the player or by a
    // second press. It must then not raise the play popup again.
    if (!Detector->IsActiveSelf()) return;
    ClosePopUp();
    Qor_ShowPlayPopup::RaiseOnShowPlayPopUp();
}

void MissionPopup::ContinueButtonClicked() {
    constexpr float LookAtNextMission = 0.5f;
    // Set until the last chest has finished. The chain has already moved on by then, so another
    // press could otherwise claim the next mission under the open chest.
    if (claiming_) return;
    if (!m_granyMissionData.IsClaimReady()) return LeaveToPlay();
    claiming_ = true;
    ClaimReward(Guard(*this, [this] {
        claiming_ = false;
        Init();
        // Players see the next mission for half a second and are then sent on to play, while
        // testers stay in the popup.
        if (!CheckStaff_STORE::IsTester()) tween::Delay(*this, LookAtNextMission, [this] { LeaveToPlay(); }).Unscaled();
    }));
}

// Both chests are paid at once, and the chain moves on in the same frame, so that quitting can neither repeat nor
// lose either.
void MissionPopup::ClaimReward(Action claimed) {
    const auto open = [](const Rewards& rewards, Action then) {
        RewardChest().PlayRewardChestAnimation(
            RewardChestType::BRONZE, rewards, "Take Your Reward!", std::move(then), true);
    };
    // Asked before LevelComplete, while the finished mission is still the current one.
    const bool jackpot = m_granyMissionData.IsJackpotClaimReady();
    // Only the last chest carries the callback, so it runs once: with a jackpot, the mission's own
    // chest gets an empty action.
    open(m_granyMissionData.Current().reward, jackpot ? Action() : claimed);
    if (jackpot) open(m_granyMissionData.m_jackpotRewards, claimed);
    m_granyMissionData.LevelComplete();
    // The home button changes at once; the popup itself waits for the callback to redraw.
    updateBtn();
}

void MissionPopup::ShowRewardsInfos() {
    RewardTooltip().OnShowPopUpInformation({.rewards = m_granyMissionData.Current().reward}, reward->GetNode());
}

void MissionPopup::ShowJackpotInfo(Ref<Node> target) {
    RewardTooltip().OnShowPopUpInformation(
        {.text = "Grand Prize", .rewards = m_granyMissionData.m_jackpotRewards}, *target);
}

void MissionPopup::OnClickOnTestButton() {
    constexpr int IncreaseCount = 10;
    Qor_BuilderMission::AddProgress(IncreaseCount);
    Init();
}

// Far past the last mission, which it reads as; the items banked so far stay.
void MissionPopup::SetGrannyMissionLastReward() {
    constexpr int PastTheLast = 23;
    Qor_MyDB::SETDATA(Qor_DBKeys::GranyMissionCurrentLevel, PastTheLast);
    m_granyMissionData.SetDropType();
    Init();
}

void Qor_GranyMissionHomeButton::Init() {
    // Restarted before the first draw, so that the button does not show a mission of the previous
    // interval.
    popup->m_granyMissionData.RestartInNewInterval();
    popup->updateBtn.AddOnce(*this, &Qor_GranyMissionHomeButton::UpdateProgressStateOnButton);
    UpdateProgressStateOnButton();
}

void Qor_GranyMissionHomeButton::UpdateProgressStateOnButton() {
    const Qor_GranyMissionData& data = popup->m_granyMissionData;
    data.SetDropType();
    parts.icon->sprite = data.GetTargetImage(data.Current().targetType);
    // The filled share of the target: 5 of 20 gives 0.25.
    parts.fill->fillAmount = InverseLerp(
        0, static_cast<float>(data.Current().targetAmount), static_cast<float>(Qor_BuilderMission::Progress()));
    parts.dot->SetActive(data.IsClaimReady());
}

void Qor_GranyMissionHomeButton::OpenGrannyMission() {
    Qor_DebugFile::DebugNormalMsg("|=>| Open Vedade Vuriduz******************");
    popup->ShowView();
}

}  // namespace dm
