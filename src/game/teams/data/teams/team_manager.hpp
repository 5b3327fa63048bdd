#pragma once

#include "base/task.hpp"
#include "game/teams/data/records/team_detail.hpp"

/// The only reader and writer of team documents. Nothing is retried, and no task fails: offline, or after a logged
/// error, the result is false, null or empty.
namespace dm::Qor_TeamManager {

/// Creates or replaces the document.
Task<bool> AddNewTeamToServer(TeamRecord team);
/// Sends all fields; a team that has been deleted stays so.
Task<bool> UpdateTeamToServer(TeamRecord team);
/// With its chat. Its cached members are left without a team.
Task<> DeleteTeamFromServer(std::string teamId);

/// Leaves the caches alone.
Task<TeamRecord> FetchTeam(std::string id);
// These two look in the caches first, and cache what they find.
Task<TeamRecord> GetTeamFromServerByTeamID(std::string teamId);
Task<TeamList> GetTeamsFromServerByTeamName(std::string teamName);
/// Takes a team that no longer exists out of both caches.
void Forget(const std::string& teamId);

/// The cached team, once users and teams are loaded.
TeamRecord GetTeamDetails(const std::string& teamId);
int GetTotalUsersInTeamFromAllUsersData(const std::string& teamId);
/// The player's team is a cached one.
bool IsJoinedTheTeam();
int GetOnlineTeamMembersCount();

// Maintenance.

Task<bool> DeleteAllTeams();
/// Those with no members, no id, or the id of an earlier document.
Task<bool> DeleteNulliDTeams();

}  // namespace dm::Qor_TeamManager
