#pragma once

#include <optional>
#include <vector>

#include "base/event.hpp"
#include "game/core/rewards.hpp"

namespace dm {

/// A reward for coming back, which grows with the days since the last one.
struct WelcomeBack {
    struct Tier {
        int days = 0;
        Rewards giveRewards;
        DM_RECORD(days, giveRewards);
    };

    /// From the shortest absence to the longest.
    std::vector<Tier> welcomeRewards;
    DM_RECORD(welcomeRewards);

    /// The longest tier that has passed since the reference moment, none when none has or when that moment is
    /// absent or unreadable.
    std::optional<Tier> DueTier() const;
    /// A reference moment is stored but cannot be read.
    static bool IsDamaged();
    static void RestartCount();
};

/// The one replay of the welcome-back reward that a launcher shortcut offers.
namespace Qor_FirstInfLifeRewardCollector {

inline Event<> onRewardCollected;

bool IsRewardCollected();
void OnShowRewardCollection();

}  // namespace Qor_FirstInfLifeRewardCollector
}  // namespace dm
