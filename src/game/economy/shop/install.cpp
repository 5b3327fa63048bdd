/*
 * Attaches the shop's views to nodes supplied by the caller; the fallback shop is only registered
 * as a template, so its screen is not built until an ad fails in a scene without a shop.
 */
#include "game/economy/shop/install.hpp"

#include "game/economy/shop/fallback_shop.hpp"
#include "game/economy/shop/shop_layout.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallFallbackShop(Node& lasting) {
    lasting.Add(View("Offer Packs").Stretch().Set<Qor_ShowOfferPacks>([](Qor_ShowOfferPacks& offers) {
        offers.ShopTabPrefab = FallbackShopScreen;
    }));
}

void InstallShop(Node& scene) {
    scene.Add(ShopScreen());
}

void InstallShopButton(Node& scene) {
    HomeFrame::In(scene).AddSideButton(HomeFrame::Side::Right, ShopButton());
}

void InstallBoosterOffer(Node& scene) {
    scene.Add(BoosterOfferLayer());
}

}  // namespace dm
