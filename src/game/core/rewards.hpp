#pragma once

#include <string>
#include <vector>

#include "base/json.hpp"

namespace dm {

/// The names are part of stored keys. `Coal` also stands for "no booster".
DM_ENUM(RewardTypes, None, Hint, TimeFreeze, MagicWand, Coin, Jackpot, Coal);

struct RewardDataType {
    RewardTypes SelectRewardType = RewardTypes::None;
    int Amount = 0;
    DM_RECORD(SelectRewardType, Amount);

    std::string AmountString() const { return std::to_string(Amount); }
    bool operator==(const RewardDataType&) const = default;
};

using Rewards = std::vector<RewardDataType>;

template <class T>
struct DataAmountChangeArgs {
    T ItemType;
    int NewAmount;
    int PreviousAmount;
};

}  // namespace dm
