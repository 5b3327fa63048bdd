#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/core/rewards.hpp"

namespace dm {

DM_ENUM(SpinWheelType, FREE, PREMIUM, DIAMOND, BOOSTER, WATCHAD);
DM_ENUM(SpinWheelItemType, None, Jackpot, Coin, Hint, TimeFreeze, MagicWand);

struct Qor_SpinWheelItem {
    /// Its own chance, in percent, rather than a share of the wheel; see `GetProbability`.
    int probabilty = 0;
    SpinWheelItemType spinWheelItemType = SpinWheelItemType::None;
    int itemAmount = 0;
    std::string ItemName;
    DM_RECORD(probabilty, spinWheelItemType, itemAmount, ItemName);

    RewardTypes GetRewardTypeSprite() const;
    /// A jackpot pays coins.
    RewardDataType Reward() const;
};

/// One wheel. Its first item is the jackpot.
struct Qor_SpinWheelSO {
    SpinWheelType spinWheelType = SpinWheelType::FREE;
    std::vector<Qor_SpinWheelItem> items;
    std::string spinWheelBgSprite, headerString, variationButtonString, descriptionString;
    /// In coins, for a wheel that is paid for with them.
    int price = 0;
    DM_RECORD(spinWheelType, items, spinWheelBgSprite, headerString, variationButtonString, descriptionString, price);

    /// Gives each item its chance, from the last to the first and round again, until one takes it. The free wheel's
    /// jackpot has none. None when no item can win.
    std::optional<int> GetProbability() const;
};

struct Qor_SpinWheelDataSO {
    int congratulationCountForFreeSpin = 0;
    float congralulationClickBufferTimeInHours = 0;
    std::vector<Qor_SpinWheelSO> wheels;
    DM_RECORD(congratulationCountForFreeSpin, congralulationClickBufferTimeInHours, wheels);

    bool HasSpinWheelSO(SpinWheelType type) const {
        return std::ranges::find(wheels, type, &Qor_SpinWheelSO::spinWheelType) != wheels.end();
    }
    /// Throws when there is none of that type.
    const Qor_SpinWheelSO& GetSpinWheelSO(SpinWheelType type) const;
};

}  // namespace dm
