/*
 * Builds the offers' part of the home scene. Each installer adds a named feature to the home
 * frame, puts a controller on it, and then adds the views built around that controller. The
 * controller has to exist first, because the layout functions bind its methods to taps and write
 * the nodes they create back into its fields.
 */
#include "game/economy/offers/install.hpp"

#include "engine/assets/data.hpp"
#include "game/economy/offers/offers.hpp"
#include "game/economy/offers/offers_layout.hpp"
#include "game/economy/offers/sale_menu.hpp"
#include "game/economy/offers/starter_pack_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallOffers(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("Offers");
    auto& special = feature.Add<Qor_SpecialOfferController>();
    feature.Add(SpecialOfferOverlay(special));
    home.AddStartStep(special, StartOrder::Offer);
    auto& starter = feature.Add<Qor_StarterPackOfferUI>();
    feature.Add(StarterOfferPopup(starter));
    home.AddStartStep(starter, StartOrder::Offer);
    auto& noAds = feature.Add<Qor_NoAdsPanelController>();
    feature.Add(NoAdsOverlay(noAds));
    home.AddSideButton(HomeFrame::Side::Left, NoAdsButton(noAds));
    auto& bundles = feature.Add<Qor_StarterPacksShopBundles>();
    // The overlay has to be built before the button: it fills `bundles.kinds`, which BundlesButton
    // loops over to add a picture for each kind.
    feature.Add(BundlesOverlay(bundles));
    home.AddSideButton(HomeFrame::Side::Right, BundlesButton(bundles));
}

void InstallStarterPacks(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("StarterPacks");
    auto& panel =
        feature.Add<Qor_CommonOfferPackPanelController>(LoadData<Qor_StarterPackScript>("economy/starter_packs"));
    feature.Add(StarterPackPopup(panel));
    home.AddSideButton(HomeFrame::Side::Right, StarterPackButton(panel));
}

void InstallSaleMenu(Node& scene) {
    Node& feature = HomeFrame::In(scene).AddFeature("SaleMenu");
    auto& menu = feature.Add<Qor_SaleOfferMenuScript>();
    feature.Add(SaleMenuPopup(menu));
}

}  // namespace dm
