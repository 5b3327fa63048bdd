/*
 * Builds the small views that the selling screens share, each bound to the component that keeps it
 * up to date.
 */
#include "game/economy/purchase/purchase_views.hpp"

#include "game/economy/purchase/purchases.hpp"
#include "game/ui/rewards/reward_label.hpp"

namespace dm {

View StoreButton(const std::string& productId, Vec2 size) {
    // The click handler copies the id, since the caller's string may be gone by the time of a tap.
    // The empty caption is filled by `Qor_SetInAppPrice`.
    return kit::Button("", {.size = size, .onClick = [=] { Qor_IAP_PurchaseHelper::Buy(productId); }})
        .Named(productId)
        .With<Qor_SetInAppPrice>(productId);
}

View RewardRow(const Rewards& rewards, float iconSize) {
    return kit::Row({}, Each(rewards, [=](const RewardDataType& reward) { return kit::RewardIcon(reward, iconSize); }));
}

View CoinCounter() {
    return kit::Pill("noto/coin").With<Qor_RewardTypeUIChangeHandler>(RewardTypes::Coin);
}

}  // namespace dm
