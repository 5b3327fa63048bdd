/*
 * Adds the reward screens to the node tree. The backpack goes under a parent of its own, apart
 * from the scene's screens, and its higher order on the same sorting layer puts it above them.
 */
#include "game/ui/rewards/install.hpp"

#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/claimers.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/layouts.hpp"
#include "game/ui/rewards/shop_cart.hpp"

namespace dm {

void InstallBackpack(Node& parent) {
    parent.Add(BackpackLayout());
}

void InstallRewardUi(Node& scene) {
    View layer = kit::Layer("Rewards", {SortingLayer::Superlayer3, 0});
    auto& common = layer.Add<Qor_CommonLevelSceneUIManager>();
    // Each screen fills its reference in the shared manager as it is added. The loading shield
    // comes last, so it covers the others.
    scene.Add(layer.Children(RewardSummaryLayout().Into(common.RewardCollectionClaimer),
        RewardChestLayout().Into(common.rewardChestClaimUI),
        View("Carts").Stretch().Set<Qor_PurchaseAnimationController>(
            [](auto& carts) { carts.shopCartPrefab = ShopCartLayout; }),
        ChooseRewardLayout(), ItemMoverLayout(),
        View("Claims").Stretch().With<Qor_InstantRewardClaimer>().Into(common.InstanceRewardClaimer),
        RewardTooltipLayout().Into(common.MessageRewardInfoPopup),
        kit::Shield(kit::color::Shade.WithAlpha(0.6f))
            .Named("Loading")
            .Hidden()
            .Into(common.loadingObject)
            .Children(kit::Spinning(kit::Icon("noto/pizza", 200), 1.6f))));
}

}  // namespace dm
