#pragma once

#include <string>

#include "base/action.hpp"
#include "engine/routine/routine.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"

/// Takes the player out of a team, and into another if one is given.
namespace dm::Qor_LeaveCurrentTeam {

/// While it runs, another confirmation is ignored.
bool IsLeaving();
/// The old team loses the player, or goes with the last member; then the player joins `newTeam` and sees its chat, or
/// has no team and sees the create tab. `FinalAction` runs last, when given.
Routine LeaveTeam_JoinNewIfProvided(std::string CurrentTeamId, TeamRecord newTeam, Action FinalAction);

}  // namespace dm::Qor_LeaveCurrentTeam

namespace dm {

/// Starts the flow above for the player's team, on the popup router, unless the player has no team or it runs.
void LeaveTeam(TeamRecord newTeam);

}  // namespace dm
