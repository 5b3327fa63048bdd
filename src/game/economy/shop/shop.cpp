/*
 * Opens and closes the shop, switches between its short and full lists of cards, and runs the free
 * coin pack. `OpenShopTab` is the single way in and out: it toggles the panel and then calls
 * `OnOpenChanged`, which a subclass can replace. Other code can ask for the shop through
 * `ui_hooks::shopWanted` without knowing this class.
 */
#include "game/economy/shop/shop.hpp"

#include "engine/tween/tween.hpp"
#include "game/ads/ads_master.hpp"
#include "game/backend/analytics/reports.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/game_delegates.hpp"
#include "game/economy/purchase/purchases.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/backpack.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/item_mover.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

constexpr float FreePackDelay = 0.5f;

}  // namespace

void Qor_ShopController::Awake() {
    instance = this;
    ui_hooks::shopWanted.Add(*this, [this] { OpenShopTab(true); });
}

void Qor_ShopController::Start() {
    if (Qor_ItemMover::instance) Qor_ItemMover::instance->shopBackpack = BackpackIconTransform;
    Qor_GameDelegates::RaiseOnShopControllerInitializationFinish();
}

bool Qor_ShopController::IsOpen() const {
    return panel->IsActiveSelf();
}

void Qor_ShopController::OpenShopTab(bool value) {
    // Repeated calls stop here, so `OnOpenChanged` runs only on a real change and its open and
    // close notices stay paired.
    if (value == IsOpen()) return;
    panel->SetActive(value);
    OnOpenChanged(value);
}

void Qor_ShopController::OnOpenChanged(bool open) {
    Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(open);
    if (!open) return Qor_GameDelegates::Raise_OnFullScreenUIClose();

    ShowFullList(true);
    PopCardsIn();
    Qor_GameDelegates::Raise_OnFullScreenUIOpen();
    Report::Screen(UiEvents::shop);
}

void Qor_ShopController::SeeMoreOffers() {
    ShowFullList(true);
    PopCardsIn();
    PlaySound(Qor_AudioName::UiPopupOpen);
}

void Qor_ShopController::ShowFullList(bool full) {
    for (const auto& card : BeforeSeeMore) card->SetActive(!full);
    for (const auto& card : AfterSeeMore) card->SetActive(full);
}

// Cards pop in one after another. `std::exchange` hands out the old delay and raises it, so they
// start at 0, 0.05, 0.1 seconds and so on.
void Qor_ShopController::PopCardsIn() {
    // Stops a run still in progress, which would otherwise fight over the same scales.
    tween::Kill(*this);
    float delay = 0;
    for (const auto& card : contetHolder->Children()) {
        card->SetScale(0);
        Sequence(*this)
            .Pause(std::exchange(delay, delay + 0.05f))
            .Append(tween::Scale(*card, 1.1f, 0.25f))
            .Append(tween::Scale(*card, 1, 0.1f));
    }
}

void Qor_ShopController::CloseBtnClicked() {
    // Closing is refused while the backpack is open or a purchase is under way.
    if (!Qor_BoosterBackPack::instance->IsPanelOpen() && !Qor_IAP_PurchaseHelper::PurchaseProcessOn())
        OpenShopTab(false);
}

void Qor_ShopController::HandleShowFreeCoinPack() {
    if (Qor_BoosterBackPack::instance->IsPanelOpen() || !freePack) return;
    // Unscaled, so the wait also ends when game time is stopped.
    tween::Delay(*this, FreePackDelay, Call(*freePack, &Qor_FreePackController::OpenFreePackPanel)).Unscaled();
}

void Qor_ShopController::OpenBoosterBackPack() {
    Qor_BoosterBackPack::instance->OpenPanel();
}

// The card joins neither list, so `ShowFullList` does not touch it.
Node& Qor_ShopController::AddGameObjectToView(View&& card, int index) {
    Node& added = contetHolder->Add(std::move(card));
    added.SetSiblingIndex(index);
    return added;
}

// Hiding alone would not last: `ShowFullList` would show the card again if it stayed in a list.
// The node itself is not destroyed.
void Qor_ShopController::RemoveGameObjectFromView(Node& card) {
    card.SetActive(false);
    for (auto* cards : {&BeforeSeeMore, &AfterSeeMore}) std::erase(*cards, Ref<Node>(card));
}

void Qor_ShopController::ShowPurchaseFailedToast() {
    Qor_ToastMessageController::ShowToastMessage("Purchase Failed!");
}

void Qor_FreePackController::OpenFreePackPanel() {
    freePackPanelDetetor->SetActive(true);
}

void Qor_FreePackController::CloseFreePackPanel() {
    freePackPanelDetetor->SetActive(false);
}

void Qor_FreePackController::WatchAds() {
    Qor_AdsMaster::WatchAdFor(*this, Qor_WatchAdTypes::Add100CoinsInLevelScene, [this] { GiveAdWatchReward(); });
}

void Qor_FreePackController::GiveAdWatchReward() {
    Report::FreeCoinsAdWatched();
    // Set before the panel closes, since it concerns that very close.
    freePackPanelDetetor->instance->CanStopAdForOneClose = true;
    CloseFreePackPanel();
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, {{RewardTypes::Coin, Coins}}, "Take Your Reward!", {}, true);
}

}  // namespace dm
