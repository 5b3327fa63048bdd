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
/// Holds a `Qor_DazirPassInfoPopUpReward`: coins show their amount, boosters theirs as "x3" on a disc.
View RewardViewLayout(float size = 130);
/// Holds a `Qor_DazirPassCollectionCellRewardView`.
View CollectionCellLayout(float size = 200);
/// Holds a `Qor_GameRewardsMainUIObject` with the same views, under one amount.
View GameRewardsLayout(float size = 130);

}  // namespace dm
