#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_CommonOfferPackPanelController;
class Qor_NoAdsPanelController;
class Qor_SaleOfferMenuScript;
class Qor_SpecialOfferController;
class Qor_StarterPackOfferUI;
class Qor_StarterPacksShopBundles;

// The offers that come when the player comes home

View SpecialOfferOverlay(Qor_SpecialOfferController& offer);
View StarterOfferPopup(Qor_StarterPackOfferUI& offer);

// The offers behind side buttons

View NoAdsOverlay(Qor_NoAdsPanelController& offer);
View NoAdsButton(Qor_NoAdsPanelController& offer);
/// Three kinds of bundle, two of each, and the kinds of `bundles` to show them by.
View BundlesOverlay(Qor_StarterPacksShopBundles& bundles);
/// A picture for each of the kinds that `BundlesOverlay` made.
View BundlesButton(Qor_StarterPacksShopBundles& bundles);
View StarterPackPopup(Qor_CommonOfferPackPanelController& panel);
View StarterPackButton(Qor_CommonOfferPackPanelController& panel);

/// Three boxes of rewards, claimed one after the other.
View SaleMenuPopup(Qor_SaleOfferMenuScript& menu);

}  // namespace dm
