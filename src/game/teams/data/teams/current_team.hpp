#pragma once

#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"

/// The player's team: normally the very record that the team cache holds.
namespace dm::Qor_CurrentTeam {

/// Never null: without a team it is a record with no id.
TeamRecord Team();
/// Forgets the team.
void Initialize();
void UpdateTeamWithGivenTeamDetails(TeamRecord team);
/// Takes the player's team from the cache again, if it is there. A team takes its leader's country.
void UpdateTeam();

bool I_Am_TeamLeader();
bool I_Am_CoTeamLeader();
bool IsCurrentTeamHasCoLeader();
bool IsCurrentTeamCoLeaderLoaded();
UserList GetMembers();

}  // namespace dm::Qor_CurrentTeam
