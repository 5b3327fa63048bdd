#pragma once

#include "engine/view.hpp"
#include "game/core/rewards.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {

/// Gold for the first place, silver for the second, and bronze for any other.
RewardChestType ChestOfPlace(int place);

/// A closed chest that tells what it holds when it is tapped.
View PrizeButton(RewardChestType chest, Rewards rewards, float size);
/// The same for several rewards; a single one is shown as itself.
View Prize(RewardChestType chest, const Rewards& rewards, float size);

}  // namespace dm
