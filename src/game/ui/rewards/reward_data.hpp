#pragma once

#include <optional>

#include "game/core/rewards.hpp"

namespace dm {

/// A fixed list of rewards in a data asset: a chest's contents, a milestone's prize.
struct Qor_RewardDataScriptable {
    Rewards giveRewards;
    DM_RECORD(giveRewards);

    std::optional<RewardDataType> Item(int index) const {
        return index >= 0 && index < std::ssize(giveRewards) ? std::optional(giveRewards[index]) : std::nullopt;
    }
};

}  // namespace dm
