/*
 * Works out what a wheel's item pays, draws the winning item by chance and finds a wheel by its
 * type.
 */
#include "game/home/spin_wheel/spin_wheel_data.hpp"

#include "base/random.hpp"

namespace dm {

// Matched by name; one that RewardTypes lacks gives None.
RewardTypes Qor_SpinWheelItem::GetRewardTypeSprite() const {
    return ParseEnum<RewardTypes>(NameOf(spinWheelItemType)).value_or(RewardTypes::None);
}

RewardDataType Qor_SpinWheelItem::Reward() const {
    return {spinWheelItemType == SpinWheelItemType::Jackpot ? RewardTypes::Coin : GetRewardTypeSprite(), itemAmount};
}

std::optional<int> Qor_SpinWheelSO::GetProbability() const {
    const int first = spinWheelType == SpinWheelType::FREE ? 1 : 0;
    // A chance of 0 can still win on a roll of 0, so only negative ones are out. With nothing but
    // those, the loop below would never end.
    const auto canWin = [](const Qor_SpinWheelItem& item) { return item.probabilty >= 0; };
    if (std::ssize(items) <= first || std::none_of(items.begin() + first, items.end(), canWin)) return std::nullopt;
    for (;;) {
        for (int index = static_cast<int>(items.size()) - 1; index >= first; --index) {
            if (Random().Range(0, 100) <= items[index].probabilty) return index;
        }
    }
}

const Qor_SpinWheelSO& Qor_SpinWheelDataSO::GetSpinWheelSO(SpinWheelType type) const {
    // With no match the index equals the size, and `at` throws.
    return wheels.at(std::ranges::find(wheels, type, &Qor_SpinWheelSO::spinWheelType) - wheels.begin());
}

}  // namespace dm
