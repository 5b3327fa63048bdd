#pragma once

#include "engine/view.hpp"

namespace dm {

/// Where the bag stands, at the foot of its parent. It holds the `Animator` with the bag's clips.
View BagLayout();
View BackpackLayout();
View RewardChestLayout();
View RewardTooltipLayout();
View RewardSummaryLayout();
View ChooseRewardLayout();
View ItemMoverLayout();
View ShopCartLayout();

}  // namespace dm
