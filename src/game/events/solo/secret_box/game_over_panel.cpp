/*
 * Runs the popup that ends or pauses a game, and a plain popup with a close action. The ways in go
 * through `SwitchToLayOut`, which stores the mode and the rewards, shows one face and opens the
 * popup. The buttons hide it again and then close the event through the controller, let the view
 * go on after a bomb, or do nothing more.
 */
#include "game/events/solo/secret_box/game_over_panel.hpp"

#include "engine/text/text.hpp"
#include "game/core/my_db.hpp"
#include "game/events/solo/secret_box/board.hpp"
#include "game/events/solo/secret_box/game_view.hpp"
#include "game/events/solo/secret_box/secret_box_panel.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {

void Qor_MeowMysteryGameOverPanel::ShowGameOverWithGlove(Rewards data, int currentContinueAmount) {
    playWithCoinAmountTxt->SetNumber(currentContinueAmount);
    diamondValue->SetNumber(Qor_MyDB::GetRewardData(RewardTypes::Coin));
    watchAd->SetActive(!isWatchAdUsed);
    SwitchToLayOut(PanelMode::glove_quit, std::move(data));
}

void Qor_MeowMysteryGameOverPanel::SwitchToLayOut(PanelMode mode, Rewards data) {
    panelStatus = mode;
    rewardData = std::move(data);
    // The mode is used as an index, so `layouts` and `boardToDisplayItem` must follow the order of
    // `PanelMode`: `normal_quit` is 1 and picks the second of each.
    const size_t shown = static_cast<size_t>(mode);
    for (size_t i = 0; i < layouts.size(); ++i) layouts[i]->SetActive(i == shown);
    boardToDisplayItem[shown]->SetRewardData(rewardData, false);
    gamveOverDetector->SetActive(true);
}

void Qor_MeowMysteryGameOverPanel::GiveUpClicked() {
    gamveOverDetector->SetActive(false);
    Qor_MeowMysteryController::instance->CloseEventView(true);
}

void Qor_MeowMysteryGameOverPanel::PlayWithCoinClicked() {
    gamveOverDetector->SetActive(false);
    view_->ContinueAndRetryButtonClicked();
}

void Qor_MeowMysteryGameOverPanel::CollectAndQuitClicked() {
    gamveOverDetector->SetActive(false);
    Qor_MeowMysteryController::instance->CloseEventView(true);
    // The exchange hands the list over and leaves an empty one, so a second click does not pass
    // the same rewards again.
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, std::exchange(rewardData, {}), "Take Your Reward!", {}, true);
}

void Qor_MeowMysteryGameOverPanel::StayClicked() {
    if (panelStatus != PanelMode::grandPrize_quit) gamveOverDetector->SetActive(false);
}

void Qor_MeowMysteryGameOverPanel::WatchAds() {
    Qor_AdsMaster::ShowRewardedAd(*this, {}, Qor_WatchAdTypes::SecretBox);
}

void Qor_MeowMysteryGameOverPanel::GiveAdWatchReward() {
    // An ad can end after the game has gone on in another way. It then uses up nothing, and the ad
    // offer stays.
    if (!view_->IsWaitingToContinue()) return;
    isWatchAdUsed = true;
    gamveOverDetector->instance->CanStopAdForOneClose = true;
    gamveOverDetector->SetActive(false);
    view_->WatchAdToContinueClicked();
}

void Qor_MeowMysteryPlayPanel::OpenHatPanel(Action closeAction) {
    closeAction_ = std::move(closeAction);
    animationDetector->SetActive(true);
}

void Qor_MeowMysteryPlayPanel::CloseHatPanel() {
    CallIfSet(closeAction_);
    animationDetector->SetActive(false);
}

}  // namespace dm
