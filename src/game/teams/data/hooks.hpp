#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/event.hpp"

/// Where the data layer meets the features and screens that stand on it.
namespace dm::online_hooks {

/// Filled by the season pass: whether the running pass has been bought; none while that is not known.
inline std::function<std::optional<bool>()> ownsSeasonPass;
/// Filled by the friends service. A pending request, either way, counts.
inline std::function<bool(const std::string& userId)> isFriend;

/// The team's chat is about to be loaded, and has been emptied.
inline Event<> chatLoading, chatCleared;
/// The ordinary lines of the player's team's chat have been deleted, and the chat is loading again.
inline Event<> chatDeleted;
/// Messages are going because the player's team no longer exists.
inline Event<> teamGone;
/// The player has left the team, whose events' stored progress has just been forgotten.
inline Event<> teamLeft;

}  // namespace dm::online_hooks
