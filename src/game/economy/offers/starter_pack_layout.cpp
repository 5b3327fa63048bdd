/*
 * Builds the starter pack popup and its home button, and stores their nodes in the panel
 * controller. The packs' columns all start hidden, and OpenPanel shows the one on offer.
 */
#include "game/economy/offers/offers_layout.hpp"

#include "game/economy/offers/starter_pack_panel.hpp"
#include "game/economy/purchase/purchase_views.hpp"

namespace dm {
namespace {

using Panel = Qor_CommonOfferPackPanelController;

}  // namespace

View StarterPackPopup(Panel& panel) {
    // Columns are stored in the order of `allAvalibleOffers`, because OpenPanel matches a column
    // to its pack by index.
    const auto offer = [&](const Qor_OfferPackData& pack) -> View {
        return kit::Column(
            {.gap = kit::Gap::Medium}, kit::Card(RewardRow(pack.rewardDatas, 160)), StoreButton(NameOf(pack.id)))
            .Hidden()
            .Into(panel.starterPackOfferPanels);
    };
    return kit::Popup("Starter Pack",
        {.onClose = Call(panel, &Panel::OnCloseButton_Clicked),
            .tone = kit::Tone::Orange,
            .picture = "noto/shopping-bags"},
        kit::TimerPill().Into(panel.timerTexts), Each(panel.packs.allAvalibleOffers, offer))
        .Into(panel.detector)
        .Into(panel.headerText);
}

View StarterPackButton(Panel& panel) {
    // Its timer joins the popup's in `timerTexts`, so one loop in Tick updates both.
    return kit::SideButton("Starter Pack", "noto/shopping-bags", Call(panel, &Panel::OnButtonClick_StarterPack))
        .Into(panel.buttonParent)
        .Into(panel.timerTexts);
}

}  // namespace dm
