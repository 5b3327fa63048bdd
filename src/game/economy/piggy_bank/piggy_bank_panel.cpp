/*
 * Shows the pot on the panel and the home button, sells it and raises its state as an event.
 * `SetPiggyBankData` turns the stored pot into what is visible; it runs at the start, on opening
 * and after a sale. A purchase comes back through the seller registered in `Awake`, which leads to
 * `BreakPiggyBank`.
 */
#include "game/economy/piggy_bank/piggy_bank_panel.hpp"

#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/economy/piggy_bank/piggy_bank.hpp"
#include "game/economy/purchase/purchases.hpp"
#include "game/home/tutorials/piggy_bank_tutorial.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/item_mover.hpp"
#include "services/billing/billing.hpp"

namespace dm {

using namespace Qor_PiggyBank;

void Qor_ChefsSavingsController::Awake() {
    instance = this;
    // The lambda holds a bare `this`; the purchase helper skips a seller whose owner is no longer
    // alive, so it is not called after the controller is gone.
    Qor_IAP_PurchaseHelper::Sell(*this, ProductId, [this] { BreakPiggyBank(); });
}

void Qor_ChefsSavingsController::SetPiggyBankData() {
    const bool full = IsCurrentPotFull();
    Qor_MyDB::IsPiggyBankAvailable = IsUnlocked();
    piggyBankIcon->SetActive(IsUnlocked());
    fill->Show(GetCurrentGoldPot(), GetMaxLimit());
    iconText->SetText(Format(amountFormatString, GetCurrentGoldPot(), GetMaxLimit()));
    for (const auto& node : {buyButton, fullNotify, piggyBankFullIcon}) node->SetActive(full);
    for (const auto& node : {okButton, fillingNotice, coinObject}) node->SetActive(!full);
    if (!full) return;

    // Must follow the caption set above, so that "FULL" replaces a text such as "5000/5000".
    for (const auto& text : {fill->label, iconText}) text->SetTerm("FULL");
    Publish(EventStatus::completedAndCanCollect);
}

void Qor_ChefsSavingsController::OpenClosePiggyBankPanel(bool value) {
    if (value == piggyBankPanel->IsActiveSelf()) return;
    piggyBankPanel->SetActive(value);
    // The callback is taken out before it runs, so it runs once even if it opens and closes the
    // panel again.
    if (!value) return CallIfSet(std::exchange(closeCallBack, {}));
    SetPiggyBankData();
    if (!Billing::Get().IsReady()) SetOfflinePiggyBankData();
}

void Qor_ChefsSavingsController::SetOfflinePiggyBankData() {
    // Needs at least one price. With three prices the last tier is 2, so a stored level of 5 shows
    // the third.
    const int lastTier = static_cast<int>(offlinePriceText.size()) - 1;
    PriceText->SetText(offlinePriceText[std::clamp(Qor_MyDB::GetIntData(Qor_DBKeys::PiggyBankLevel), 0, lastTier)]);
}

void Qor_ChefsSavingsController::BreakPiggyBank() {
    Qor_MyDB::AddReward(RewardTypes::Coin, GetMaxLimit());
    // The pot is emptied before the refresh; otherwise `SetPiggyBankData` would still find it full
    // and publish it as collectable again.
    ResetPiggyBankPot();
    Publish(EventStatus::completedAndCollected);
    SetPiggyBankData();

    Qor_UICanvasController::BlockInput(true);
    // `EnableInput` goes along as the callback that lifts the block set just above.
    Qor_ItemMover::instance->MultipleCoinCollectAnimation(GetMaxLimit(), Qor_UICanvasController::EnableInput);
    OpenClosePiggyBankPanel(false);
}

void Qor_ChefsSavingsController::Publish(EventStatus status) {
    Qor_GameDelegates::Raise_OnEventDataUpdate({.eventName = "Piggy Bank",
        .status = status,
        .eventIconSprite = "noto/pig-face",
        .eventCollectMessage = "Your piggy bank is full!",
        .eventAction = Call(*this, &Qor_ChefsSavingsController::OpenClosePiggyBankPanel, true)});
}

bool Qor_ChefsSavingsUnlockOpen::CheckForAnimationPlay() {
    return !myTutorial->CanPlayTutorial() && IsUnlocked() && IsCurrentPotFull();
}

void Qor_ChefsSavingsUnlockOpen::OnPlayAnimation(Action onOver) {
    Qor_UICanvasController::EnableInput();
    Qor_ChefsSavingsController::instance->OpenClosePiggyBankPanel(true);
    // Closing the panel is what lets the start sequence go on. If the panel was already open, the
    // call above changes nothing and the callback still waits for the next close.
    Qor_ChefsSavingsController::instance->closeCallBack = std::move(onOver);
}

void Qor_ChefsSavingsController::SetPiggyBankLevel() {
    Qor_MyDB::SETDATA(Qor_DBKeys::PiggyBankLevel, 0);
}

}  // namespace dm
