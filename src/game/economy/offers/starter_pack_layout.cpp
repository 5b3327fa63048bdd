#include "engine/assets/data.hpp"
#include "game/economy/install.hpp"
#include "game/economy/offers/starter_pack_panel.hpp"
#include "game/economy/purchase/purchase_views.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallStarterPacks(Node& scene) {
    using Panel = Qor_CommonOfferPackPanelController;
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("StarterPacks");
    Panel& panel = feature.Add<Panel>(LoadData<Qor_StarterPackScript>("economy/starter_packs"));

    const auto offer = [&](const Qor_OfferPackData& pack) -> View {
        return kit::Column(
            {.gap = kit::Gap::Medium}, kit::Card(RewardRow(pack.rewardDatas, 160)), StoreButton(NameOf(pack.id)))
            .Hidden()
            .Into(panel.starterPackOfferPanels);
    };
    feature.Add(kit::Popup("Starter Pack",
        {.onClose = Call(panel, &Panel::OnCloseButton_Clicked),
            .tone = kit::Tone::Orange,
            .picture = "noto/shopping-bags"},
        kit::TimerPill().Into(panel.timerTexts), Each(panel.packs.allAvalibleOffers, offer))
            .Into(panel.detector)
            .Into(panel.headerText));
    home.AddSideButton(
        HomeFrame::Side::Right, kit::SideButton("Starter Pack", "noto/shopping-bags", Call(panel, &Panel::OpenPanel))
                                    .Into(panel.buttonParent)
                                    .Into(panel.timerTexts));
}

}  // namespace dm
