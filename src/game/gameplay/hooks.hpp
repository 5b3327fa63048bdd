#pragma once

#include <functional>

#include "base/event.hpp"

namespace dm {

/// A rewarded ad that a level's screens ask for.
struct LevelAd {
    /// Numbered as the ad placements of the same names.
    enum Placement { DailyQuest = 10, OutOfMove = 19, Match3SceneExtraMove = 22, BlockSkin = 23 };

    Placement placement;
    Action onReward;
    /// Optional: true when the ad starts to show, false when there is none.
    std::function<void(bool)> onShown;
};

namespace level_hooks {

inline Event<LevelAd> rewardedAdWanted;

}  // namespace level_hooks
}  // namespace dm
