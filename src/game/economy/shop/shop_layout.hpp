#pragma once

#include "engine/view.hpp"

namespace dm {

/// The shop of a scene that has one: it holds a `Qor_ShopController`.
View ShopScreen();
/// The same shop, for the scenes without one: it holds a `ShopPanelController`.
View FallbackShopScreen();
/// The way into the shop from the home page.
View ShopButton();
/// In a level: sells a booster that has run out. It holds a `Qor_NotEnoughBooster`.
View BoosterOfferLayer();

}  // namespace dm
