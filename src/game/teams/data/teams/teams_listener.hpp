#pragma once

#include "base/task.hpp"

/// Keeps the team cache, and the current team, in step with every team in the cloud.
namespace dm::Qor_AllTeamsListener {

/// Set when changes arrive; a screen that sorts the cache for that reason clears it.
inline bool IsNeedTeamsUpdate = false;

/// Starts once a run. True when the best teams are cached, with the rest on their way; false where it cannot start.
Task<bool> WaitTeamListenig();
void ResetListenerIfNeeded();

}  // namespace dm::Qor_AllTeamsListener
