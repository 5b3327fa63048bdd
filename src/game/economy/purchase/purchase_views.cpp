#include "game/economy/purchase/purchase_views.hpp"

#include "game/economy/purchase/purchases.hpp"
#include "game/ui/rewards/reward_label.hpp"

namespace dm {

View StoreButton(const std::string& productId, Vec2 size) {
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

std::string TimeLeftText(TimeSpan left) {
    left = std::max(left, TimeSpan());
    if (left.Days() > 0) return Format("{0}d {1:00}h", left.Days(), left.Hours());
    if (left.Hours() > 0) return Format("{0}h {1:00}m", left.Hours(), left.Minutes());
    return Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
}

}  // namespace dm
