#pragma once

#include <string>

#include "game/core/rewards.hpp"

namespace dm {

/// A fixed reward that can be collected once a period.
struct FreeCoinsData {
    float refreshTimeInHours = 0;
    Rewards giveRewards;
    DM_RECORD(refreshTimeInHours, giveRewards);

    bool CanCollectFreeCoins() const;
    /// 0 once the period is over.
    int SecondsLeft() const;
    /// Starts the next period.
    static void MarkCollected();
    /// "1h : 2m : 3s", without the hours when there are none.
    static std::string CountdownText(int seconds);
};

}  // namespace dm
