/*
 * Switches the free coins between claimable and counting down. Enabling the panel or claiming
 * restarts one countdown routine, which reads the stored date through FreeCoinsData and updates
 * the button, timer and badge.
 */
#include "game/home/free_coins/free_coins_panel.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {

void Qor_FreeCoinsPanel::OpenPenel() {
    detectorObject->SetActive(true);
}
void Qor_FreeCoinsPanel::closeButton() {
    detectorObject->SetActive(false);
}

void Qor_FreeCoinsPanel::OnClaimButtonClick() {
    // The date has to be stored before StartTimer, or Countdown would still find the coins
    // collectable and leave the button open for a second claim.
    FreeCoinsData::MarkCollected();
    StartTimer();
    RewardChest().PlayRewardChestAnimation(RewardChestType::BRONZE, _data.giveRewards, "Free Coin!", {}, true);
}

void Qor_FreeCoinsPanel::StartTimer() {
    RestartRoutine(_timerRoutine, Countdown());
}

// The clock is read at every tick, so time spent in the background counts too.
Routine Qor_FreeCoinsPanel::Countdown() {
    // The second test ends the wait within the last second, when SecondsLeft already rounds down
    // to 0 but the period is not quite over.
    while (!_data.CanCollectFreeCoins() && _data.SecondsLeft() > 0) {
        ShowClaimable(false);
        _timerText->SetText(FreeCoinsData::CountdownText(_data.SecondsLeft()));
        co_await Seconds(1);
    }
    ShowClaimable(true);
    _timerText->SetTerm("Collect");
}

void Qor_FreeCoinsPanel::ShowClaimable(bool claimable) {
    _claimButon->SetInteractable(claimable);
    _claimButonText->SetTerm(claimable ? "Collect" : "Claim");
    badge->SetActive(claimable);
}

}  // namespace dm
