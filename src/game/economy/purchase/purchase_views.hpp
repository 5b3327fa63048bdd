#pragma once

#include "game/economy/purchase/products.hpp"
#include "game/ui/kit/kit.hpp"

/// What the screens that sell are made of.
namespace dm {

/// Shows the product's price and buys it. Somebody must `Sell` the product. The driver knows it by the product's id.
View StoreButton(const std::string& productId, Vec2 size = {440, 140});
View RewardRow(const Rewards& rewards, float iconSize = 130);
/// A pill that follows the coin balance.
View CoinCounter();

}  // namespace dm
