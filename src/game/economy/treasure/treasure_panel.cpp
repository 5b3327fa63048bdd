#include "game/economy/treasure/treasure_panel.hpp"

#include "game/ads/ads_master.hpp"
#include "game/economy/purchase/cart.hpp"
#include "game/economy/purchase/purchase_views.hpp"
#include "game/economy/purchase/purchases.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/ui/controls/variation_tabs.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

namespace Cycle = StaticEndlessTreasureEventTimer;
using Controller = Qor_InfinityTreasureController;

constexpr float MoveUpSeconds = 0.3f, UnlockSeconds = 1.5f, UnlockJumpPower = 7;

Vec2 SlotOf(size_t index) {
    return {0, -Controller::CardPitch * (index + 0.5f)};
}

}  // namespace

void Qor_InfinityTreasureGiftItem::SeeAllGiftItem() {
    RewardTooltip().OnShowPopUpInformation({.rewards = allRewardData}, *infoIconTransform);
}

void Controller::Start() {
    for (const auto& [name, rewards] : data_.bundles) {
        Qor_IAP_PurchaseHelper::Sell(
            *this, TreasureData::ProductIdOf(name), [this, name] { DeliverBundle(name); },
            [this] { return !IsAnimationPlaying(); });
    }
    UnlockButton->SetActive(Cycle::CheckEventStatus(weekTimer->UnlockedAt));
    InvokeRepeating(0, 1, [this] { TimerRunning(); });
}

void Controller::TimerRunning() {
    Cycle::EndPhaseIfDue();
    const bool running = Cycle::GetCurrentState() == Cycle::State::Running && weekTimer->IsEventActiveAndUnlocked();
    UpdateEventCard(running);
    if (!running) {
        UnlockButton->SetActive(false);
        if (!IsAnimationPlaying()) detector->SetActive(false);
    }
    freshMark->SetActive(Cycle::IsEventFreshUnlocked());
    for (const auto& text : timerTexts) text->SetText(TimeLeftText(Cycle::TimeLeft()));
}

// The schedule knows nothing of the rests between runs.
void Controller::UpdateEventCard(bool running) {
    if (!weekTimer->IsEventActiveAndUnlocked()) return;
    weekTimer->SetTimerString(running ? TimeLeftText(Cycle::TimeLeft()) : "Finished");
    weekTimer->LockedButton->SetActive(!running);
    weekTimer->UnlockButtonClickEvent = running ? Call(*this, &Controller::OnEventIconButtonClick) : Action();
}

void Controller::OnEventIconButtonClick() {
    Cycle::EventOpenOnce();
    detector->SetActive(true);
    if (!IsAnimationPlaying()) ShowMenu();
}

void Controller::CloseMenuWithoutActionButton() {
    if (IsAnimationPlaying()) return;
    if (ui_hooks::showsInterstitialsOnPopups()) ui_hooks::interstitialWanted();
    detector->SetActive(false);
}

void Controller::SetCurrentPanel(int panel) {
    if (panel == static_cast<int>(CurrentPanel)) return;
    if (IsAnimationPlaying()) return tabs->SetSelectedTab(static_cast<int>(CurrentPanel));
    CurrentPanel = static_cast<SidePanels>(panel);
    ShowMenu();
}

void Controller::ShowMenu() {
    cardOfferCardHolder->DestroyChildren();
    cards_.clear();
    for (int i = 0; i < maxCardShow; ++i) CreateOfferCard(0.04f * i);
    cards_.front()->lockImage->SetActive(false);
}

void Controller::CreateOfferCard(float delay) {
    const int index = static_cast<int>(cards_.size());
    Node& card = cardOfferCardHolder->Add(cardTemplate(data_.Offer(CurrentPanel, index))
            .Anchor(Place::Top, SlotOf(index))
            .Scaled(0)
            .Into(cards_.emplace_back()));
    tween::Scale(card, 1, 0.3f).Eased(Ease::OutBack).Delayed(delay);
}

void Controller::OfferButtonClick(Ref<Qor_InfinityTreasureCardHandler> card) {
    if (IsAnimationPlaying()) return;
    if (card != cards_.front()) return Qor_ToastMessageController::ShowToastMessage("Claim Previous Offers First!!");

    const auto offer = data_.Offer(CurrentPanel, 0);
    switch (offer.offerType) {
        case SaleOfferCardType::free: return PlayerConsumedOffer();
        case SaleOfferCardType::InAppPurchase:
            return Qor_IAP_PurchaseHelper::Buy(TreasureData::ProductIdOf(offer.bundleName));
        case SaleOfferCardType::watchAd:
            return Qor_AdsMaster::WatchAdFor(*card, Qor_WatchAdTypes::EndlessTreasure, [this] {
                Qor_RewardChestClaimUI::SetCanStopAdForOneClose();
                if (!IsAnimationPlaying()) PlayerConsumedOffer();
            });
    }
}

// An order from before a restart may find its card gone; it is paid all the same.
void Controller::DeliverBundle(const std::string& bundleName) {
    if (data_.Offer(CurrentPanel, 0).bundleName == bundleName) return PlayerConsumedOffer();
    Qor_CommonPurchaseCardAnimationGenerator::OnPlayAnimations(data_.bundles.at(bundleName));
}

void Controller::PlayerConsumedOffer() {
    const auto offer = data_.Offer(CurrentPanel, 0);
    data_.Advance(CurrentPanel);
    Action onChestOver;
    if (!cards_.empty() && cards_.front()->spawnedGiftItemObject)
        onChestOver = Call(*cards_.front()->spawnedGiftItemObject, &Qor_InfinityTreasureGiftItem::PlayGiftBuyAnimation);
    RewardChest().PlayRewardChestAnimation(RewardChestType::BRONZE, offer.giveRewards, "Take Your Reward!", onChestOver,
        offer.offerType != SaleOfferCardType::InAppPurchase);
    if (!cards_.empty()) claim_ = StartRoutine(PlayMyItemCollectAnimation());
}

Routine Controller::PlayMyItemCollectAnimation() {
    const auto claimed = cards_.front();
    cards_.pop_front();
    claimed->rightTickImage->SetActive(true);
    co_await Sequence(*this)
        .Append(tween::Scale(claimed->myOfferBtn, 0, 0.1f).Eased(Ease::Linear))
        .Append(tween::Scale(claimed->rightTickImage, 1, 0.5f).Eased(Ease::OutBack));

    const Ref<Node> lock = cards_.front()->lockImage;
    co_await tween::Jump(lock, lock->Position() + Vec2(3, -20), UnlockJumpPower, 1, UnlockSeconds);
    lock->SetActive(false);

    tween::Scale(claimed->GetNode(), 0, 0.2f);
    claimed->GetNode().Destroy(0.2f);
    for (size_t i = 0; i < cards_.size(); ++i) tween::MoveAnchored(cards_[i]->GetNode(), SlotOf(i), MoveUpSeconds);
    CreateOfferCard(0.2f);
    co_await Seconds(0.5f);
}

}  // namespace dm
