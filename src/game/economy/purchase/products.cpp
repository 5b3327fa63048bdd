/*
 * Loads the catalogue on the first call and returns that same object afterwards.
 */
#include "game/economy/purchase/products.hpp"

#include "engine/assets/data.hpp"

namespace dm {

const Products& Products::Get() {
    static const auto products = LoadData<Products>("economy/products");
    return products;
}

}  // namespace dm
