/*
 * Presents one set of rewards in each form the game has here: chest, tooltip, summary, flight,
 * cart and choice. The openers share the constant below, so the same four rewards can be compared
 * from screen to screen.
 */
#include "driver/screens.hpp"
#include "game/ui/rewards/backpack.hpp"
#include "game/ui/rewards/choose_reward.hpp"
#include "game/ui/rewards/claimers.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/item_mover.hpp"
#include "game/ui/rewards/shop_cart.hpp"

namespace dm::driver {
namespace {

// Four kinds with amounts from 1 to 250, which tries both short and long numbers. The order
// counts, because reward_choice takes the first two: 250 coins against 2 hints.
const Rewards Some = {
    {RewardTypes::Coin, 250}, {RewardTypes::Hint, 2}, {RewardTypes::TimeFreeze, 1}, {RewardTypes::MagicWand, 3}};

const Screen chest("reward_chest", Scene::Home,
    [] { RewardChest().PlayRewardChestAnimation(RewardChestType::GOLD, Some, "Take Your Reward!", {}, true); });
// Over the shop's sign, as it would be over any thing on the page whose rewards a player taps to see.
const Screen tooltip("reward_tooltip", Scene::Home,
    [] { RewardTooltip().OnShowPopUpInformation({"Your Rewards", Some}, *World::Get().Root().Find("Sign")); });
const Screen summary("reward_summary", Scene::Home,
    [] { Find<Qor_RewardCollectionClaimer>().OnShowRewardsCollectionSummary(Some, {}); });
const Screen backpack("reward_backpack", Scene::Home, [] { Qor_BoosterBackPack::instance->OpenPanel(); });
const Screen flight("reward_flight", Scene::Home, [] {
    Qor_BoosterBackPack::instance->PlayRewardCollectAnimation_New({}, Some, Qor_ItemMover::instance->GetNode());
});

// The short run gives the new cart a few frames to appear before the action returns.
const Screen cart("reward_cart", Scene::Home, [] {
    Qor_PurchaseAnimationController::instace->SpawnShopCartPrefab({.purchase = Some});
    Run(0.3f);
});

const Screen choice("reward_choice", Scene::Home, [] {
    // The two options are set before the panel opens, so it has them to show from the start.
    Qor_ChooseRewardController::instance->SetMyRewardOptions(Some[0], Some[1]);
    Qor_ChooseRewardController::instance->OpenChooseRewardPanel({});
});

}  // namespace
}  // namespace dm::driver
