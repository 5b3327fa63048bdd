/*
 * Opens the shop, the piggy bank, the offers, the treasure and the VIP panel, each in the states
 * worth seeing. Saved values such as level and coins come from separate actions like WithPot,
 * while the opening lambdas call the game's own controllers. Where something moves, a short run
 * afterwards picks the moment that is shown.
 */
#include "driver/screens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/my_db.hpp"
#include "game/economy/offers/offers.hpp"
#include "game/economy/offers/sale_menu.hpp"
#include "game/economy/offers/starter_pack_panel.hpp"
#include "game/economy/piggy_bank/piggy_bank_panel.hpp"
#include "game/economy/purchase/cart.hpp"
#include "game/economy/purchase/products.hpp"
#include "game/economy/purchase/purchases.hpp"
#include "game/economy/purchase/reward_master.hpp"
#include "game/economy/shop/fallback_shop.hpp"
#include "game/economy/shop/not_enough_booster.hpp"
#include "game/economy/shop/shop.hpp"
#include "game/economy/treasure/treasure_panel.hpp"
#include "game/economy/vip/vip_panel.hpp"

namespace dm::driver {
namespace {

// Both marks are plain saved values, set once for the file and not by each screen.
const Seed hasSeenTheOffers([] {
    SPrefs::SetInt(Qor_DBKeys::LastTimeShowedSpecialOffer, 1000);
    SPrefs::SetInt("StarterOfferPackPurchasedState", 1);
});

void OpenShop() {
    Qor_ShopController::instance->OpenShopTab(true);
}

// The level is always 52 and only the coins vary: WithPot(3200) and WithPot(5000) make the two
// piggy bank states, and WithPot(0) gives the treasure its level with an empty pot.
Action WithPot(int coins) {
    return [=] {
        SPrefs::SetInt(Qor_DBKeys::Level, 52);
        SPrefs::SetInt(Qor_DBKeys::PiggyBankStorage, coins);
    };
}

void OpenPiggyBank() {
    Qor_ChefsSavingsController::instance->OpenClosePiggyBankPanel(true);
}

void OpenVip() {
    Qor_VIPPassUIPanel::Instance->OnOpenPopUp({});
}

const Screen shop("shop", Scene::Home, OpenShop);
const Screen bundles("shop_bundles", Scene::Home, [] {
    OpenShop();
    // The shop gets a second to come up before its scroll view is moved.
    Run(1);
    Qor_ShopController::instance->GetNode().GetInChildren<ScrollView>()->JumpTo(1100);
});
const Screen freePack("shop_free_pack", Scene::Home, [] {
    OpenShop();
    Find<Qor_FreePackController>().OpenFreePackPanel();
});
const Screen cart("shop_cart", Scene::Home, [] {
    // Plays the cart's animation on its own with the rewards of the third bundle, without going
    // through the reward master as the next screen does.
    Qor_CommonPurchaseCardAnimationGenerator::OnPlayAnimations(Products::Get().bundles[2].giveRewards);
    Run(0.9f);
});
// Once the rewards have jumped out of the cart, and before they fly to the top bar.
const Screen boosterCart("shop_booster_cart", Scene::Home, [] {
    Find<Qor_InappRewardMaster>().UltimateRewardGiver2(Products::Get().bundles[2]);
    Run(0.5f);
});
const Screen fallback("shop_fallback", Scene::Home, [] {
    // The real shop is taken out at once, so that the call below has to manage without it.
    Qor_ShopController::instance->GetNode().DestroyNow();
    Qor_ShowOfferPacks::instance->ShowShopOnAdFail();
});
const Screen failed(
    "shop_purchase_failed", Scene::Home, [] { Qor_PurchaseUnsuccessfulPopupUI::Instance->OnOpenPopup(); });
// The only screen of this file that opens in a level.
const Screen booster("shop_booster", Scene::Level,
    [] { Qor_NotEnoughBooster::instance->OpenNotEnoughBooster(RewardTypes::TimeFreeze); });

const Screen piggy("piggy_bank", Scene::Home, OpenPiggyBank, WithPot(3200));
const Screen piggyFull("piggy_bank_full", Scene::Home, OpenPiggyBank, WithPot(5000));
const Screen piggyHint("piggy_bank_hint", Scene::Home, [] {
    // Calls the button's own handler, so the hint opens just as it does on a press. The button is
    // found by the name of its object, so renaming "Info" breaks this line.
    Qor_ChefsSavingsController::instance->GetNode().Find("Info")->Get<Button>()->onClick();
    // Past its entrance, which pops its parts in one after another.
    Run(1.5f);
});

const Screen starterPack(
    "offer_starter_pack", Scene::Home, [] { Find<Qor_CommonOfferPackPanelController>().OpenPanel(); });
const Screen special("offer_special", Scene::Home, [] { Find<Qor_SpecialOfferController>().OnPlayAnimation({}); });
const Screen starter("offer_starter", Scene::Home, [] { Find<Qor_StarterPackOfferUI>().OnPlayAnimation({}); });
const Screen noAds("offer_no_ads", Scene::Home, [] { Find<Qor_NoAdsPanelController>().Show(true); });
const Screen bundle("offer_bundle", Scene::Home, [] { Find<Qor_StarterPacksShopBundles>().OpenPack(); });
const Screen sale("offer_sale", Scene::Home, [] { Find<Qor_SaleOfferMenuScript>().ShowMenu(); });
// Has no opening action: the home page itself is the screen, with the level and the pot in place.
const Screen buttons("offer_buttons", Scene::Home, {}, WithPot(3200));

const Screen treasure(
    "treasure", Scene::Home, [] { Find<Qor_InfinityTreasureController>().OnEventIconButtonClick(); }, WithPot(0));
const Screen vip("vip", Scene::Home, OpenVip);
// The same panel as `vip`, but with a pass that runs. The pass is the second in the offer list,
// and it is bought before the day's reward is collected.
const Screen vipRunning("vip_running", Scene::Home, OpenVip, [] {
    Qor_VIPPassManager::OnVIPOfferPurcahsed(Qor_VIPPassManager::VIPOfferDataList()[1]);
    Qor_VIPPassManager::OnTodayRewardCollect();
});

}  // namespace
}  // namespace dm::driver
