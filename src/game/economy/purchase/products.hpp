#pragma once

#include <string>
#include <vector>

#include "game/core/rewards.hpp"

namespace dm {

/// A product that is nothing but its rewards.
struct Product {
    std::string id, title, picture;
    /// A term for a badge on its card; usually empty.
    std::string sticker;
    Rewards giveRewards;
    DM_RECORD(id, title, picture, sticker, giveRewards);
};

struct Products {
    /// Each in order of price.
    std::vector<Product> bundles, coins, boosters;
    Product specialOffer, noAds;
    DM_RECORD(bundles, coins, boosters, specialOffer, noAds);

    static const Products& Get();
};

}  // namespace dm
