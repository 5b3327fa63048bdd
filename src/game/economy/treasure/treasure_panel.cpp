/*
 * Runs the treasure popup: it shows the next few offers of the current tab, lets the player claim
 * the first, and moves the rest up. A free offer is consumed at once, a watched ad or a purchase
 * through a callback, and all of them end in PlayerConsumedOffer, which advances the chain, opens
 * the reward chest and starts the claim animation. cards_ holds the visible cards in order, with
 * the claimable one at the front. While an animation plays, clicks, tab changes and closing are
 * held back, since they would disturb those cards.
 */
#include "game/economy/treasure/treasure_panel.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/ads_master.hpp"
#include "game/economy/purchase/cart.hpp"
#include "game/economy/purchase/purchases.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/ui/controls/variation_tabs.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

namespace Cycle = StaticEndlessTreasureEventTimer;
using Controller = Qor_InfinityTreasureController;

constexpr float MoveUpSeconds = 0.3f, MoveUpDelay = 0.05f, UnlockSeconds = 1.5f, UnlockJumpPower = 7,
                GlowFadeSeconds = 1;

// Gives the centre of a slot, measured down from the top of the holder: half a pitch for index 0,
// one and a half for index 1.
Vec2 SlotOf(size_t index) {
    return {0, -Controller::CardPitch * (index + 0.5f)};
}

}  // namespace

void Qor_InfinityTreasureGiftItem::SeeAllGiftItem() {
    RewardTooltip().OnShowPopUpInformation({.rewards = allRewardData}, *infoIconTransform);
}

void Qor_InfinityTreasureCardHandler::SetBackground(Sprite sprite) {
    myMainImage->sprite = std::move(sprite);
    myFadeOutImage->SetAlpha(0);
}

void Qor_InfinityTreasureCardHandler::SetAdIconAnimation() {
    if (!watchAdAnimator) return;
    // Only the card at the front can be claimed, so only its icon wiggles.
    if (myCardIndex == 0)
        watchAdAnimator->Play(adIconAnimation);
    else
        watchAdAnimator->Stop();
}

void Qor_InfinityTreasureCardHandler::OfferConsumed(int index, Vec2 slot, Sprite background) {
    myCardIndex = index;
    // The old background is laid over the card at full strength before the new one is set beneath
    // it, so fading the upper layer out shows the change without a jump.
    myFadeOutImage->sprite = myMainImage->sprite;
    myFadeOutImage->SetAlpha(1);
    myMainImage->sprite = std::move(background);
    tween::MoveAnchored(GetNode(), slot, MoveUpSeconds)
        .Delayed(MoveUpDelay)
        .Eased(Ease::OutQuad)
        .OnComplete(Call(*this, &Qor_InfinityTreasureCardHandler::SetAdIconAnimation));
    tween::Fade(myFadeOutImage, 0, MoveUpSeconds).Delayed(MoveUpDelay);
}

void Controller::Start() {
    // Every bundle is registered before the event's state is looked at, so a purchase can be
    // delivered even while the treasure rests.
    for (const auto& [name, rewards] : data_.bundles) {
        Qor_IAP_PurchaseHelper::Sell(
            *this, TreasureData::ProductIdOf(name), [this, name] { DeliverBundle(name); },
            [this] { return !IsAnimationPlaying(); });
    }
    // This is the one place here that can start a run. The repeated TimerRunning only ends phases,
    // so a rest that runs out while the scene is open does not bring the button back until the
    // next Start.
    UnlockButton->SetActive(Cycle::CheckEventStatus(weekTimer->UnlockedAt));
    // The panel's and the button's countdowns mirror the event's own.
    for (const auto& text : timerTexts) weekTimer->AddTimerText(text);
    InvokeRepeating(0, 1, [this] { TimerRunning(); });
}

void Controller::TimerRunning() {
    Cycle::EndPhaseIfDue();
    const bool running = Cycle::GetCurrentState() == Cycle::State::Running && weekTimer->IsEventActiveAndUnlocked();
    UpdateEventCard(running);
    if (!running) {
        UnlockButton->SetActive(false);
        // A claim in progress keeps the popup open past the end of the run; a later tick closes
        // it.
        if (!IsAnimationPlaying()) detector->SetActive(false);
    }
    freshMark->SetActive(Cycle::IsEventFreshUnlocked());
}

// The schedule knows nothing of the rests between runs.
void Controller::UpdateEventCard(bool running) {
    // While the schedule has the event inactive or locked, its card is left as it is.
    if (!weekTimer->IsEventActiveAndUnlocked()) return;
    weekTimer->SetTimerString(running ? CountdownText(Cycle::TimeLeft()).value_or("Finished") : "Finished");
    weekTimer->LockedButton->SetActive(!running);
    weekTimer->UnlockButtonClickEvent = running ? Call(*this, &Controller::OnEventIconButtonClick) : Action();
}

void Controller::OnEventIconButtonClick() {
    Cycle::EventOpenOnce();
    detector->SetActive(true);
    // ShowMenu destroys the cards, which a running claim animation still uses, so they are kept
    // until it is over.
    if (!IsAnimationPlaying()) ShowMenu();
}

void Controller::CloseMenuWithoutActionButton() {
    if (IsAnimationPlaying()) return;
    if (ui_hooks::showsInterstitialsOnPopups()) ui_hooks::interstitialWanted();
    detector->SetActive(false);
}

void Controller::SetCurrentPanel(int panel) {
    // This test comes first so that putting the old tab back below ends here, should the strip
    // call this method again, and does not loop.
    if (panel == static_cast<int>(CurrentPanel)) return;
    if (IsAnimationPlaying()) return tabs->SetSelectedTab(static_cast<int>(CurrentPanel));
    CurrentPanel = static_cast<SidePanels>(panel);
    ShowMenu();
}

void Controller::ShowMenu() {
    headerAnimtor->Play(HeaderExpand);
    cardOfferCardHolder->DestroyChildren();
    cards_.clear();
    // Each card starts 0.04 seconds after the one above it, so they pop in from top to bottom.
    for (int i = 0; i < maxCardShow; ++i) CreateOfferCard(0.04f * i);
    cards_.front()->lockImage->SetActive(false);
}

void Controller::CreateOfferCard(float delay) {
    // Read before the new entry is added, so the size is the new card's slot and also how far
    // ahead its offer lies. After a claim the chain has already advanced, and the card made then
    // shows the offer that follows the last visible one.
    const int index = static_cast<int>(cards_.size());
    Node& card = cardOfferCardHolder->Add(cardTemplate(data_.Offer(CurrentPanel, index))
            .Anchor(Place::Top, SlotOf(index))
            .Scaled(0)
            .Into(cards_.emplace_back()));
    cards_.back()->myCardIndex = index;
    cards_.back()->SetBackground(GetCardSpriteByIndex(index));
    cards_.back()->SetAdIconAnimation();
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
                // The ad ends some time after the click, so the check made on entry no longer
                // counts and is repeated.
                if (!IsAnimationPlaying()) PlayerConsumedOffer();
            });
    }
}

// An order from before a restart may find its card gone; it is paid all the same.
void Controller::DeliverBundle(const std::string& bundleName) {
    // The chain advances only if this bundle is the next offer on the current tab. Otherwise its
    // rewards are paid and the progress stays where it was.
    if (data_.Offer(CurrentPanel, 0).bundleName == bundleName) return PlayerConsumedOffer();
    Qor_CommonPurchaseCardAnimationGenerator::OnPlayAnimations(data_.bundles.at(bundleName));
}

void Controller::PlayerConsumedOffer() {
    // Must be read before Advance, after which place 0 is already the following offer.
    const auto offer = data_.Offer(CurrentPanel, 0);
    data_.Advance(CurrentPanel);
    // A bought offer, or one too large for a card, is paid as its bag, which gives no second helping for an ad.
    const bool asBag =
        offer.offerType == SaleOfferCardType::InAppPurchase || std::ssize(offer.giveRewards) > maxCardShow;
    Action onChestOver;
    if (asBag && !cards_.empty() && cards_.front()->spawnedGiftItemObject)
        onChestOver = Call(*cards_.front()->spawnedGiftItemObject, &Qor_InfinityTreasureGiftItem::PlayGiftBuyAnimation);
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, offer.giveRewards, "Take Your Reward!", onChestOver, !asBag);
    // There are no cards if the popup has not been opened yet; the reward and the progress do not
    // depend on them.
    if (!cards_.empty()) claim_ = StartRoutine(PlayMyItemCollectAnimation());
}

Routine Controller::PlayMyItemCollectAnimation() {
    const auto claimed = cards_.front();
    // The claimed card leaves the list first, so front() is now the card to unlock. This needs at
    // least two visible cards.
    cards_.pop_front();
    co_await PlayTickMarkAnim(*claimed);
    co_await PlayUnlockOfferAnim(*cards_.front());

    tween::Scale(claimed->GetNode(), 0, 0.2f);
    claimed->GetNode().Destroy(0.2f);
    for (size_t i = 0; i < cards_.size(); ++i) {
        const int index = static_cast<int>(i);
        cards_[i]->OfferConsumed(index, SlotOf(i), GetCardSpriteByIndex(index));
    }
    CreateOfferCard(0.2f);
    // Covers the slowest of the closing moves: the new card takes 0.2 + 0.3 = 0.5 seconds, the
    // others 0.05 + 0.3 = 0.35.
    co_await Seconds(0.5f);
}

Tween Controller::PlayTickMarkAnim(Qor_InfinityTreasureCardHandler& card) {
    const Ref<Node> tick = card.rightTickImage;
    return Sequence(*this)
        .Append(tween::Scale(card.myOfferBtn, 0, 0.1f).Eased(Ease::Linear))
        .Then([this, &card, tick] {
            // The button is switched off only after it has shrunk, and the tick is switched on
            // before its own growth is played.
            card.myOfferBtn->SetActive(false);
            tick->SetActive(true);
            PlaySplashParticaleAt(tick->Position());
        })
        .Append(tween::Scale(tick, 1, 0.5f).Eased(Ease::OutBack));
}

// The card's own lock goes at once; a copy of it flies off while a glow fades from the card's button.
Tween Controller::PlayUnlockOfferAnim(Qor_InfinityTreasureCardHandler& card) {
    const Ref<Node> lock = card.lockImage;
    lock->SetActive(false);
    universalUnlockImage->SetPosition(lock->Position());
    universalUnlockImage->SetActive(true);
    // The last fade left the glow transparent, so its colour is restored before it is shown again.
    glowImage->color = whiteFullOpacity;
    glowImage->GetNode().SetPosition(card.myOfferBtn->Position());
    glowImage->SetActive(true);
    // The jump and the fade run together, so the whole lasts the jump's 1.5 seconds and the glow
    // is gone after 1.
    return Sequence(*this)
        .Append(tween::Jump(universalUnlockImage, lockImageJumpTransform->Position(), UnlockJumpPower, 1, UnlockSeconds)
                .OnComplete(Call(universalUnlockImage, &Node::SetActive, false)))
        .Join(tween::Fade(glowImage, 0, GlowFadeSeconds));
}

void Controller::PlaySplashParticaleAt(Vec2 position) {
    if (splashParticale.empty()) return;
    // Takes the bursts in turn: with three of them the order is 0, 1, 2, 0.
    Particles& splash = *splashParticale[next++ % splashParticale.size()];
    splash.GetNode().SetPosition(position);
    splash.Play();
}

Sprite Controller::GetCardSpriteByIndex(int index) const {
    if (cardsSprite.empty()) return {};
    // Indices past the end share the last sprite: with two sprites, 0 gives the first and 1, 2 and
    // up give the second. The empty case is handled above because size() - 1 would wrap round.
    return cardsSprite[std::clamp<size_t>(index, 0, cardsSprite.size() - 1)];
}

}  // namespace dm
