/*
 * Runs the bonus step: its status on the event's card, its bar on the button, and its panel, which
 * pays the reward. Score and record are read from the event store under one key. Opening the panel
 * fills the bar, the end of that motion checks for a claim, and a claim marks the record as paid
 * before the chest opens. The chest then returns to the same refresh, which finds the step paid
 * and stops.
 */
#include "game/events/solo/builder_mission/bonus_step.hpp"

#include "game/core/db_keys.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/teams/data/records/event_records.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {
namespace {

using Condition = Qor_BuilderMissionEventCondition;
using StepPanel = Qor_BuilderMissionPopupManager;

constexpr auto Key = Qor_DBKeys::GrannyMission;

}  // namespace

std::string Condition::GetEventNameKey() {
    return Key;
}

bool Condition::UnlockedAndActiveEventCondition() {
    return EventStore::IsEventUnlockedAndActive(Key);
}

// True only for a claimed value of 1 with a record present, and then only if the event is no
// longer active or neither stored claim date passes the interval check.
bool Condition::CheckIsClaimedReward() {
    const auto datedNow = [](int value) {
        return EventStore::CheckEvent_LastupdateTime(Key, EventStore::GetClaimDate(Key, 0, value));
    };
    if (EventStore::GetClaimedValue(Key, 0) != 1 || !EventStore::HasRecord(Key)) return false;
    return !(datedNow(2) || datedNow(1)) || !EventStore::IsEventUnlockedAndActive(Key);
}

void Condition::SetStatus() {
    using enum EventStatus;
    thisEvent.status = UnlockedAndActiveEventCondition() ? active
                       : CheckIsClaimedReward()          ? canCollect
                                                         : completedAndCollected;
    // Leaves the action and message as they were, since only the other two states set them.
    if (thisEvent.status == completedAndCollected) return;
    thisEvent.eventAction = Call(eventBtn, &Qor_WeekMonthlyEventTimer::UnlockedBtnClick);
    if (thisEvent.status == canCollect)
        thisEvent.eventCollectMessage = Format("You finished #{0} in Task Hunt!", EventStore::GetRank(Key));
}

void Qor_BuilderMissionUiButton::RefreshData() {
    const int score = StepPanel::GetScore();
    bar->Show(std::min(score, targetValue), targetValue);
    // Compares the uncapped score: 130 of 100 shows a bar of 100 and still raises the notification
    // until the step is paid.
    _notification->SetActive(score >= targetValue && !StepPanel::IsPaid());
}

int StepPanel::GetScore() {
    return EventStore::GetScore(Key);
}

GrannyMissionEvent StepPanel::GetRecord() {
    if (const auto stored = EventStore::GetRecord<GrannyMissionEvent>(Key)) return *stored;
    // Reading a missing record stores an unpaid one, so even a call to IsPaid can write to the
    // store.
    EventStore::SetRecord(Key, GrannyMissionEvent());
    return {};
}

bool StepPanel::IsPaid() {
    return GetRecord().currentIndex > 0;
}

void StepPanel::OpenGrannyMissionPanel() {
    FillBar->fill->fillAmount = 0;
    CopyMainTabData();
    detector->SetActive(true);
}

void StepPanel::CloseMenuWithoutActionButton() {
    // Stops the chain of motions here, so that the claim does not carry on behind a closed panel.
    // The next opening checks again.
    motion_.Kill();
    detector->SetActive(false);
}

void StepPanel::CopyMainTabData() {
    constexpr float FillTime = 0.3f;
    const float before = FillBar->fill->fillAmount;
    FillBar->Show(std::min(GetScore(), collectionStepInfo.targetAmount), collectionStepInfo.targetAmount);
    // Show has already jumped to the new fill, so it is read and the old one put back for the
    // tween to start from. Going from 0.2 to 0.5, after is 0.5 and the bar is back at 0.2.
    const float after = std::exchange(FillBar->fill->fillAmount, before);
    paidTick->SetActive(IsPaid());
    cardButton->RefreshData();

    motion_.Kill();
    motion_ = Sequence(*this)
                  .Append(tween::Fill(FillBar->fill, after, FillTime))
                  .Join(tween::Scale(rewardImage, 1, FillTime).Eased(Ease::Linear))
                  .OnComplete([this] { ChekRewardClaim(); });
}

void StepPanel::ChekRewardClaim() {
    if (GetScore() < collectionStepInfo.targetAmount || IsPaid()) return;
    motion_ = Sequence(*this)
                  .Append(tween::Scale(rewardImage, 1.1f, 0.15f).Eased(Ease::Linear))
                  .Append(tween::Scale(rewardImage, 0, 0.3f).Eased(Ease::Linear))
                  .OnComplete([this] { RewardClaimEffect(); });
}

void StepPanel::RewardClaimEffect() {
    EventStore::SetRecord(Key, GrannyMissionEvent{.currentIndex = 1});
    RewardChest().PlayRewardChestAnimation(RewardChestType::BRONZE, collectionStepInfo.reward, "Take Your Reward!",
        Call(*this, &StepPanel::CopyMainTabData), true);
}

void StepPanel::CheatButtonClicked(int score) {
    EventStore::AddScore(Key, score);
    CopyMainTabData();
}

void StepPanel::ResetKeys() {
    EventStore::DeleteEventKeys(Key, true, true);
    CopyMainTabData();
}

}  // namespace dm
