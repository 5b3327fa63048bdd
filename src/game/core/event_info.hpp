#pragma once

#include <string>

#include "base/action.hpp"
#include "engine/render/sprite.hpp"
#include "game/core/rewards.hpp"

namespace dm {

enum class EventStatus {
    notRunning,
    notActive,
    active,
    activeAndCanCollect,
    completed,
    completedAndCanCollect,
    completedAndCollected,
    onCooldownPhase,
    canCollect,
    available
};

/// A feature's state card, sent through the hub. A later one of the same name replaces the earlier.
struct EventInfo {
    std::string eventName;
    EventStatus status = EventStatus::notRunning;
    Sprite eventIconSprite;
    std::string eventInviteMessage, eventCollectMessage;
    /// What acting on the card does; cleared once the reward is collected.
    Action eventAction;
    Rewards rewardDataIfCanCollect;
};

}  // namespace dm
