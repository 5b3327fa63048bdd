#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Image;
class Qor_PopOnOffHelper;
class Text;

/// Sells a booster that has run out, for coins or for an ad. The level waits while it is open.
class Qor_NotEnoughBooster : public Component {
public:
    static inline Ref<Qor_NotEnoughBooster> instance;

    Ref<Qor_PopOnOffHelper> mainPanel;
    /// The first is that of the coin offer.
    std::vector<Ref<Image>> boosterImages;
    Ref<Text> description, buyAmountText, BoosterName, BoosterName2;

    /// What is bought goes into the stock; the player then uses it as any other.
    void OpenNotEnoughBooster(RewardTypes rewardType);
    void OpenClosePanel(bool value);
    /// With too few coins, this opens the shop.
    void BuyButton();
    void WatchAds();
    int GetBoosterPurchuseCost() const;

    void Awake() override { instance = this; }

private:
    void Claim(int amount);

    RewardTypes type_ = RewardTypes::Hint;
    bool isClaimClicked = false;
};

}  // namespace dm
