/*
 * Drives the pass's popup, its purchases and its step in the home screen's start sequence. Once a
 * second, and on opening, the buttons, timer and badge are set anew from the stored record.
 * Selecting a tab leads to `ShowSize`, which shows the page and refills its rewards. The action
 * given on opening is kept until the popup is closed, or passed on by a purchase to run after the
 * rewards, so the start sequence can go on.
 */
#include "game/economy/vip/vip_panel.hpp"

#include <optional>

#include "base/run_end.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/scene_controller.hpp"
#include "game/economy/purchase/cart.hpp"
#include "game/economy/purchase/purchase_views.hpp"
#include "game/economy/purchase/purchases.hpp"
#include "game/events/framework/timers/base_timer.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/kit/controls.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {
namespace {

constexpr double AutoOfferSeconds = 1800;

/// In the run's game time, which the next run starts again at nought.
std::optional<double> firstOpenTime;
// The variable exists only to register the reset. A time kept from a longer run would lie ahead of
// the new clock and hold the offer back.
const bool forgets = RunEnd::Forget([] { firstOpenTime.reset(); });

// Stops the popup's earlier tweens first, so that quick tab switches don't leave two sequences
// working on one scale. The four steps take 0.94 seconds and end at the normal size.
void InnerPopAnimation(Ref<Node> popup) {
    tween::Kill(*popup);
    Sequence(*popup)
        .Append(tween::Scale(popup, 1.03f, 0.25f).Eased(Ease::Linear))
        .Append(tween::Scale(popup, 0.99f, 0.24f).Eased(Ease::Linear))
        .Append(tween::Scale(popup, 1.01f, 0.23f).Eased(Ease::Linear))
        .Append(tween::Scale(popup, 1.f, 0.22f).Eased(Ease::Linear))
        .Unscaled();
}

}  // namespace

using namespace Qor_VIPPassManager;

void Qor_VIPPassUIPanel::Start() {
    for (const Qor_VIPPassData& pass : VIPOfferDataList()) {
        // Capturing `pass` by reference is sound because the list is static and outlives the
        // panel.
        Qor_IAP_PurchaseHelper::Sell(*this, pass.ProductId(), [this, &pass] { OnVIPOfferPurchaseSuccessfull(pass); });
    }
    CheckForVIPOfferPurchaseStateUpdate();
    InvokeRepeating(0, 1, [this] { RefreshPurchaseState(); });
}

void Qor_VIPPassUIPanel::RefreshPurchaseState() {
    // Comes first, so that a pass that has just ended is cleared and announced before the widgets
    // are set.
    CheckForVIPOfferTimeOver();
    const bool running = IsVIPOfferPurchased();
    for (const auto& button : IAPButtons) button->SetActive(!running);
    panelPurchasedButton->SetActive(running);
    timerParent->SetActive(running);
    timerText->SetText(running ? TimerText(TimeLeft(), TimerTextStringType::DIGITAL_TEXT_FORMAT) : "Finished");
    rewardMark->SetActive(CanCollectTodayReward());
}

void Qor_VIPPassUIPanel::OnOpenPopUp(Action onClose) {
    actionToCallOnClose = std::move(onClose);
    const Qor_VIPPassData* running = RunningPass();
    // `RunningPass` points into the list, so the subtraction gives its index: 1 for the second
    // pass. With none running, the last page is chosen, which is 2 of three.
    const int index = static_cast<int>(running ? running - VIPOfferDataList().data() : std::ssize(pages) - 1);
    SideButtons->Select(index);
    RefreshPurchaseState();
    detector->SetActive(true);
}

void Qor_VIPPassUIPanel::ShowSize(int index) {
    for (int i = 0; i < std::ssize(pages); ++i) pages[i]->SetActive(i == index);
    SetUI(index);
    // The flag is false for the first selection after `OnButtonClick_Close`, so that page appears
    // without a pop; later switches do pop.
    if (IsInitialOpenOnce && index >= 0 && index < std::ssize(pages)) InnerPopAnimation(pages[index]);
    IsInitialOpenOnce = true;
}

void Qor_VIPPassUIPanel::SetUI(int index) {
    const Qor_VIPPassData* running = RunningPass();
    if (index < 0 || index >= std::ssize(VIPOfferDataList()) || index >= std::ssize(PurchaseRewardInfos) ||
        index >= std::ssize(DailyRewardInfos))
        return;
    const Qor_VIPPassData& pass = running ? *running : VIPOfferDataList()[index];
    for (const auto& [holder, rewards] : {std::pair(PurchaseRewardInfos[index], &pass.onPurchaseRewards),
             {DailyRewardInfos[index], &pass.dailyRewards}}) {
        // Without this, each selection would add another row beside the old one.
        holder->DestroyChildren();
        holder->Add(RewardRow(*rewards));
    }
}

void Qor_VIPPassUIPanel::OnButtonClick_Close() {
    IsInitialOpenOnce = false;
    detector->SetActive(false);
    // The field is emptied before the action runs, so an action that opens the popup again can
    // store a new one without losing it.
    CallIfSet(std::exchange(actionToCallOnClose, {}));
}

void Qor_VIPPassUIPanel::OnButtonClick_VIPOffer() {
    OnOpenPopUp({});
}

void Qor_VIPPassUIPanel::OnVIPOfferPurchaseSuccessfull(const Qor_VIPPassData& pass) {
    // The callback pays the day's reward only if a pass is on record, which the next call sees to.
    // The close action moves along with it and so waits for that reward too.
    Qor_CommonPurchaseCardAnimationGenerator::OnPlayAnimations(pass.onPurchaseRewards,
        Call(*this, &Qor_VIPPassUIPanel::OnCheckForTodayRewardCollect, std::exchange(actionToCallOnClose, {})));
    OnVIPOfferPurcahsed(pass);
    detector->SetActive(false);
}

void Qor_VIPPassUIPanel::OnCheckForTodayRewardCollect(Action actionToCallOnAnimationOver) {
    if (!CanCollectTodayReward()) return CallIfSet(actionToCallOnAnimationOver);
    // Noted before the animation starts, so a second call meanwhile finds nothing due. The check
    // above also ensures that `RunningPass` isn't null below.
    OnTodayRewardCollect();
    RewardChest().PlayRewardChestAnimation(RewardChestType::BRONZE, RunningPass()->dailyRewards, "Take Your Reward!",
        std::move(actionToCallOnAnimationOver), false);
}

bool Qor_VIPPassDailyAnimationPlayer::CheckForAnimationPlay() {
    if (!firstOpenTime) firstOpenTime = Time::Now();
    if (IsVIPOfferPurchased()) return CanCollectTodayReward();
    // If the first check came at 100 seconds, the offer is possible from 1900 on, and only after a
    // lost level.
    return Time::Now() - *firstOpenTime >= AutoOfferSeconds && Qor_SceneController::instance->isLostLastLevel;
}

void Qor_VIPPassDailyAnimationPlayer::OnPlayAnimation(Action onOver) {
    Qor_UICanvasController::EnableInput();
    if (IsVIPOfferPurchased()) return Qor_VIPPassUIPanel::Instance->OnCheckForTodayRewardCollect(std::move(onOver));
    // Restarts the wait, so the next offer is at least another 1800 seconds away.
    firstOpenTime = Time::Now();
    Qor_VIPPassUIPanel::Instance->OnOpenPopUp(std::move(onOver));
}

}  // namespace dm
