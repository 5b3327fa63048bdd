#pragma once

#include <array>

#include "engine/render/sprite.hpp"
#include "game/core/rewards.hpp"

namespace dm {

DM_ENUM(RewardChestType, BRONZE, SILVER, GOLD);
DM_ENUM(EventGoalTarget, None = -1, MagicWand, LevelWin, LevelWinNoLose, Hint, TimeFreeze, spendCoin, TaskComplete,
    sendHelp, requestedHelp, watchAd, Starcollect, sentHelp, MixBooster, CommonObject);

/// The pictures that many screens share. A kind that has none gives none.
namespace Qor_SpriteCollection {

Sprite GetRewardSpirteForCollection(RewardTypes rewardType);
Sprite GetTargetSpirteForCollection(EventGoalTarget target);
Sprite GetChestSpirte(RewardChestType chestType, bool isOpen = false);

/// Booster Rush's hat, a step at a time from the first.
inline constexpr std::array<const char*, 3> santaHatOutLineSprite{
    "booster_rush/hat_1", "booster_rush/hat_2", "booster_rush/hat_3"};

}  // namespace Qor_SpriteCollection
}  // namespace dm
