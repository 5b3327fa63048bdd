#pragma once

#include "base/event.hpp"
#include "base/task.hpp"
#include "game/teams/data/records/team_detail.hpp"

/// Fills the user cache with the best players, and keeps it in step with everybody who has played this week. The
/// player's own record and team follow what other devices and teammates do to them.
namespace dm::Qor_AllUsersListener {

/// Starts once a run. True when the best players have been asked for and answered; false where it cannot start.
Task<bool> WaitUserListenig();
void ResetListener();
/// Changes that the listener heard are still being applied, a few a frame: its first batch holds everybody.
bool IsApplyingChanges();

/// The player has been put into that team, or taken out of it.
inline Event<TeamRecord> onUpdateCurrentTeam, onRemoveCurrentTeam;

}  // namespace dm::Qor_AllUsersListener
