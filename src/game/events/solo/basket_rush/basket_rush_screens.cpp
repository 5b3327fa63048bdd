/*
 * Drives the event's three popups: the chest screen, the welcome and the end panel. The chest
 * screen runs a loop: while a chest is earned it claims one, plays the reward and asks again, and
 * only then draws itself and opens. The popups keep no progress of their own but read it from the
 * event each time.
 */
#include "game/events/solo/basket_rush/basket_rush_screens.hpp"

#include "game/events/solo/basket_rush/basket_rush_event.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {
namespace {

using EventView = Qor_BasketRushEventUIView;

// The event must be awake before any of these screens is used, as the instance is not tested.
Qor_BasketRushEvent& BasketRush() {
    return *Qor_BasketRushEvent::instance;
}

}  // namespace

// With targets 10, 20 and 30 and a total of 35, two chests are claimed one after the other, and
// then the screen opens at 5 of 30.
void EventView::ShowAndCheckForRewardAnimation() {
    // A claim is already under way and will come back here by itself.
    if (isCollectEffect) return;
    if (BasketRush().CanCollectAnyAvalibleReward()) return void(StartRoutine(BalloonTransferAndRewardClaimAnimation()));
    SetView();
    detector->SetActive(true);
}

void EventView::CloseCurrentPanel() {
    detector->SetActive(false);
}

void EventView::SetView() {
    const auto data = BasketRush().GetSantasFortuneUISetData();
    const int current = data.santasFortuneTargetDataIndex;
    // With current at 2, chests 0 and 1 are open and chest 2 is framed. When all are open, no
    // index matches and none is framed.
    for (int index = 0; const auto& view : santasFortuneChestUIViews) {
        const RewardChestType type =
            BasketRush().santaFortuneData.santaFortuneTargetDatas[index].santasFortuneEventChestType;
        view.picture->sprite = Qor_SpriteCollection::GetChestSpirte(type, index < current);
        view.chestOpenedParent->SetActive(index < current);
        // The index moves on here, so any use of it for this chest has to come before.
        view.chestCurrentParent->SetActive(index++ == current);
    }
    currentChest->sprite = Qor_SpriteCollection::GetChestSpirte(data.chest.santasFortuneEventChestType);
    progress->Show(data.currentEventProgress, data.chest.targetCount);
}

Routine EventView::BalloonTransferAndRewardClaimAnimation() {
    isCollectEffect = true;
    Qor_UICanvasController::BlockInput(true);
    // Taken before the claim, so it still describes the chest being opened after the event has
    // moved on to the next.
    const auto data = BasketRush().GetSantasFortuneUISetData();
    co_await Seconds(data.santasFortuneTargetDataIndex > 0 ? 1.1f : 0.1f);

    Qor_UICanvasController::BlockInput(false);
    RewardTooltip().HidePopUp();
    // Asked again because the window may have closed during the wait; the screen then opens
    // without a claim.
    if (!BasketRush().CanCollectAnyAvalibleReward()) co_return OnChestClaimAnimationOver();
    // Recorded and saved before the animation, so a chest whose animation is cut short is not
    // opened a second time.
    BasketRush().CollectEventRewards();
    RewardChest().PlayRewardChestAnimation(RewardChestType::BRONZE, data.chest.eventReward, "Take Your Reward!",
        Call(*this, &EventView::OnChestClaimAnimationOver), true);
}

void EventView::OnChestClaimAnimationOver() {
    // Cleared first, or ShowAndCheckForRewardAnimation would return at once and the loop would
    // stop.
    isCollectEffect = false;
    BasketRush().CanProgress() ? ShowAndCheckForRewardAnimation() : CloseCurrentPanel();
}

void EventView::OnButtonClick_ChestInfo(int index) {
    // Opened chests have nothing left to preview; the current one and those after it do.
    if (index < BasketRush().GetSantasFortuneUISetData().santasFortuneTargetDataIndex) return;
    RewardTooltip().OnShowPopUpInformation(
        {.rewards = BasketRush().santaFortuneData.santaFortuneTargetDatas[index].eventReward},
        santasFortuneChestUIViews[index].picture->GetNode());
}

void EventView::OnButtonClick_CurrentChestReward() {
    RewardTooltip().OnShowPopUpInformation(
        {.rewards = BasketRush().GetSantasFortuneUISetData().chest.eventReward}, currentChest->GetNode());
}

void Qor_BasketRushEventUnlockUIView::ShowView() {
    // Saved as soon as the popup opens, so it counts as seen however it is closed.
    BasketRush().OnParticipationPopUpShowed();
    btnText->SetTerm(BasketRush().CanProgress() ? "Play" : "Continue");
    detector->SetActive(true);
}

void Qor_BasketRushEventUnlockUIView::OnButtonClick_OK() {
    CloseMenuWithoutActionButton();
    // With every chest open there is nothing more to show, so the popup just closes.
    if (BasketRush().CanProgress()) eventView->ShowAndCheckForRewardAnimation();
}

void Qor_BasketRushEventUnlockUIView::CloseMenuWithoutActionButton() {
    detector->SetActive(false);
}

void Qor_BasketRushEventEndPanel::ShowView(const Qor_BasketRushEventEndData& data) {
    // From here on GetSantasFortuneEventEndData returns nothing, so the result has to be fetched
    // before this call, as `data` is.
    BasketRush().OnEventEndInitialized();
    santasFortuneClaimedChestCountText->SetText(Format("{0}/{1}", data.claimedChests, data.totalChests));
    detector->SetActive(true);
}

void Qor_BasketRushEventEndPanel::CloseView() {
    detector->SetActive(false);
}

}  // namespace dm
