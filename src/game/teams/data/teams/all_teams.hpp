#pragma once

#include "base/ordered_map.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"

/// Every team that the device knows, and the questions about teams that the caches answer.
namespace dm::Qor_AllTeams {

/// By id. Its order is that of every list, and breaks every tie.
inline OrderedMap<std::string, TeamRecord> Teams;
inline bool isTeamsLoaded = false;

/// Ignores a team without members. A record that replaces another keeps its place.
void AddOrUpdateTeamToAllTeam(TeamRecord team);
void RemoveTeam(const std::string& teamId);
/// Highest score first.
void SortAllTeams();
/// Null when it is not cached.
TeamRecord GetTeamDetail(const std::string& id);

/// Those with room, more members than that, a cached leader, and a level that the player has reached.
TeamList GetJoinableTeams(int teamMinMemberCount);
/// One of those, with that many members cached too; or null.
TeamRecord GetRandomTeam(int teamMinMemberCount);

// Ids of the first 25, in the cache's order.

std::vector<std::string> GetTopGlobalTeam();
std::vector<std::string> GetTopLocalTeam();

// These three know of nobody until users and teams are loaded.

/// Highest level first.
UserList GetTeamMembers(const std::string& teamId);
/// Without the player.
std::vector<std::string> GetTeamMembersIds(const std::string& teamId);
/// Counts the listed ids; if `Member` disagrees, it is repaired in the cloud too.
int GetTeamMemberCountAndCheckForMismatch(const TeamRecord& team);

/// The sum of the members' tournament scores, whenever they were made.
int GetGlobalTeamScore(const std::string& teamId);
/// What a member's cloud score adds to her team's league total, on every device alike: nothing outside the
/// tournament's current interval (by `IsCurrentInterval`), and never less than nothing, as any player writes her own.
int TournamentContributionOf(const Qor_LBUserDetail& user, bool isCheckPrevious);
/// The sum of those members' contributions.
int TournamentTotalOf(const UserList& members, bool isCheckPrevious);
/// Whether those ticks lie in the event's current interval; with `isCheckPrevious`, within its length before now.
bool IsCurrentInterval(const std::string& eventName, int64_t time, bool isCheckPrevious);

}  // namespace dm::Qor_AllTeams
