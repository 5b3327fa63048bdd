#include "game/economy/offers/starter_pack_panel.hpp"

#include "game/economy/offers/starter_pack_counters.hpp"
#include "game/economy/purchase/cart.hpp"
#include "game/economy/purchase/purchase_views.hpp"
#include "game/economy/purchase/purchases.hpp"

namespace dm {

void Qor_CommonOfferPackPanelController::Start() {
    for (const Qor_OfferPackData& pack : packs.allAvalibleOffers) {
        Qor_IAP_PurchaseHelper::Sell(*this, NameOf(pack.id), [this, &pack] { OnPurchaseComplete(pack); });
    }
    InvokeRepeating(0, 1, [this] { Refresh(); });
}

void Qor_CommonOfferPackPanelController::Refresh() {
    const std::optional<int> current = packs.ChooseStarterPackOffer();
    buttonParent->SetActive(current.has_value());
    if (!current) return OnCloseButton_Clicked();

    headerText->SetTerm(packs.allAvalibleOffers[*current].offerName);
    for (int i = 0; i < std::ssize(starterPackOfferPanels); ++i) starterPackOfferPanels[i]->SetActive(i == current);
    for (const auto& text : timerTexts) text->SetText(TimeLeftText(packs.GetRemaningTime()));
}

void Qor_CommonOfferPackPanelController::OpenPanel() {
    Qor_StarterPackStaticVariables::Levels.ResetCounter();
    detector->SetActive(true);
    Refresh();
}

void Qor_CommonOfferPackPanelController::OnCloseButton_Clicked() {
    detector->SetActive(false);
}

void Qor_CommonOfferPackPanelController::OnPurchaseComplete(const Qor_OfferPackData& pack) {
    Qor_StarterPackScript::MarkBought(pack);
    Qor_CommonPurchaseCardAnimationGenerator::OnPlayAnimations(pack.rewardDatas);
    Refresh();
}

}  // namespace dm
