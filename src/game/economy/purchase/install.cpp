/*
 * Assembles the purchasing layer and registers a seller for each product on the three shelves. The
 * helper, the cart generator, the failure popup and the spinner share one view, which is added to
 * the lasting node at the end.
 */
#include "game/economy/purchase/install.hpp"

#include "game/economy/purchase/cart.hpp"
#include "game/economy/purchase/purchase_layout.hpp"
#include "game/economy/purchase/purchases.hpp"
#include "game/economy/purchase/reward_master.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

void SellForItsRewards(const Object& owner, const Product& product) {
    // The delivery keeps a reference to the product, so the product must outlive the seller; the
    // catalogue from `Products::Get` is a static object.
    Qor_IAP_PurchaseHelper::Sell(
        owner, product.id, [&product] { Qor_InappRewardMaster::UltimateRewardGiver1(product); });
}

}  // namespace

void InstallPurchasing(Node& lasting) {
    View view = kit::Layer("Purchasing", {SortingLayer::Superlayer3, 10}).With<Qor_GeoCountry>();
    auto& helper = view.Add<Qor_IAP_PurchaseHelper>();
    view.Add<Qor_CommonPurchaseCardAnimationGenerator>().cartAnimationsPrefab = PurchaseCart;
    view.Append(PurchaseFailedOverlay(view.Add<Qor_PurchaseUnsuccessfulPopupUI>()));
    view.Append(PurchaseSpinner(helper));

    const Products& products = Products::Get();
    // `specialOffer` and `noAds` are not in these lists and get no seller here.
    for (const auto* shelf : {&products.bundles, &products.coins, &products.boosters}) {
        for (const Product& product : *shelf) SellForItsRewards(helper, product);
    }
    lasting.Add(std::move(view));
}

}  // namespace dm
