/*
 * Drives the starter pack's panel and home button from the stored rotation. Start registers the
 * packs for sale, picks the one on offer and begins ticking once a second. Ticks, opening the
 * panel and purchases can each move the rotation on, after which the button and timers are
 * refreshed. `windowRunning_` remembers that a window was open, so that its end is noticed.
 */
#include "game/economy/offers/starter_pack_panel.hpp"

#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "game/economy/offers/starter_pack_counters.hpp"
#include "game/economy/purchase/cart.hpp"
#include "game/economy/purchase/purchases.hpp"
#include "game/events/framework/timers/base_timer.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

constexpr double TapGap = 1;

}  // namespace

// A window that is already over gives a negative span, which is clamped to zero. The leading "00"
// and the character after it are cut only if some text remains.
std::string Qor_CommonOfferPackPanelController::TimeText(TimeSpan remaining) {
    std::string text = TimerText(std::max(remaining, TimeSpan()), TimerTextStringType::DIGITAL_TEXT_FORMAT);
    if (text.size() > 3 && text.starts_with("00")) text.erase(0, 3);
    return text;
}

void Qor_CommonOfferPackPanelController::Start() {
    for (const Qor_OfferPackData& pack : packs.allAvalibleOffers) {
        // The callback refers to an element of `packs`, which is const, so the element stays in
        // place for as long as the component lives.
        Qor_IAP_PurchaseHelper::Sell(*this, NameOf(pack.id), [this, &pack] { OnPurchaseComplete(pack); });
    }
    ChooseStarterPackOffer();
    InvokeRepeating(0, 1, [this] { Tick(); });
}

void Qor_CommonOfferPackPanelController::ChooseStarterPackOffer() {
    packs.ChooseStarterPackOffer();
    windowRunning_ = packs.IsCurrentStarterPackInVisibleTime();
}

void Qor_CommonOfferPackPanelController::Tick() {
    // When nothing can be offered, the flag stays false, so the rotation is not asked again on
    // each tick.
    if (windowRunning_ && !packs.IsCurrentStarterPackInVisibleTime()) ChooseStarterPackOffer();
    buttonParent->SetActive(packs.IsCurrentStarterPackInVisibleTime() && !packs.IsCurrentOfferPurchased());
    for (const auto& text : timerTexts) text->SetText(TimeText(packs.GetRemaningTime()));
}

void Qor_CommonOfferPackPanelController::OnButtonClick_StarterPack() {
    if (Time::RealNow() < nextClick_) return;
    nextClick_ = Time::RealNow() + TapGap;
    // Less than one whole second left counts as over, even though the button may still be showing.
    if (packs.GetRemaningTime().TotalSeconds() >= 1) return OpenPanel();
    Qor_ToastMessageController::ShowToastMessage("Wait For Next Offer To Start Soon!");
}

void Qor_CommonOfferPackPanelController::OpenPanel() {
    Qor_StarterPackStaticVariables::Levels.ResetCounter();
    detector->SetActive(true);
    const std::optional<int> current = packs.ChooseStarterPackOffer();
    windowRunning_ = packs.IsCurrentStarterPackInVisibleTime();
    Tick();
    // With no pack to offer, the heading and columns stay as they were.
    if (!current) return;
    headerText->SetTerm(packs.allAvalibleOffers[*current].offerName);
    for (int i = 0; i < std::ssize(starterPackOfferPanels); ++i) starterPackOfferPanels[i]->SetActive(i == current);
}

void Qor_CommonOfferPackPanelController::OnCloseButton_Clicked() {
    detector->SetActive(false);
}

// The panel goes on showing the pack that was bought; the next pack's window opens at once behind it.
void Qor_CommonOfferPackPanelController::OnPurchaseComplete(const Qor_OfferPackData& pack) {
    // The purchase has to be recorded first: ChooseStarterPackOffer leaves an open window early
    // only if its pack is the last one bought.
    Qor_StarterPackScript::MarkBought(pack);
    Qor_CommonPurchaseCardAnimationGenerator::OnPlayAnimations(pack.rewardDatas);
    ChooseStarterPackOffer();
    Tick();
}

}  // namespace dm
