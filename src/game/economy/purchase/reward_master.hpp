#pragma once

#include "engine/view.hpp"
#include "game/economy/purchase/products.hpp"

namespace dm {

/// On a product's card: its badge, and the ways in which the card can pay out.
class Qor_InappRewardMaster : public Component {
public:
    /// None on a card without a badge.
    Ref<Node> inappSticker;

    void StickerStatus(bool status);
    /// Credits the product, times the order's quantity, and shows it in the common cart.
    static void UltimateRewardGiver1(const Product& product);
    /// Credits it once, whatever the quantity, and carts only its boosters to the backpack.
    void UltimateRewardGiver2(const Product& product);
};

/// A shelf that is stocked when it is first shown.
class Qor_SwipeHandler : public Component {
public:
    /// Each holds a `Qor_InappRewardMaster`.
    std::vector<Template> allInAppCards;

    /// `check` says whether the cards wear their badges. A stocked shelf stays as it is.
    void GetRandomBundle(bool check);

    void Start() override { GetRandomBundle(true); }
};

}  // namespace dm
