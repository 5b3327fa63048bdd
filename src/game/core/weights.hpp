#pragma once

#include <algorithm>
#include <numeric>
#include <span>

#include "base/random.hpp"

namespace dm::Qor_Current_States {

/// Turns weights into running totals.
inline void ConvertToWeightedArray(std::span<int> weights) {
    std::partial_sum(weights.begin(), weights.end(), weights.begin());
}

/// Draws an index by its weight, from running totals; -1 when several all weigh nothing, or there are none.
inline int GetRandomWeightedIndex(std::span<const int> totals) {
    if (totals.size() <= 1) return static_cast<int>(totals.size()) - 1;
    const auto drawn = std::ranges::upper_bound(totals, Random().Range(0, totals.back()));
    return drawn == totals.end() ? -1 : static_cast<int>(drawn - totals.begin());
}

}  // namespace dm::Qor_Current_States
