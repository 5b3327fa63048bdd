#pragma once

#include <unordered_set>

#include "game/teams/data/users/user_cache.hpp"

/// Every user record that this run has seen. Screens read it; they never query the cloud for lists.
namespace dm::Qor_AllUsers {

/// By id. Its order is that of every list, and breaks every tie.
inline UserCache Users;
/// The player, everybody whose record has changed during this run, and everybody whose record, when read, had been
/// written within `FreshSeconds`: a game writes its player's record as she plays, and a teammate whose game ran before
/// this one started is as much in the game as one whose record changes later. Nobody leaves it during the run.
inline std::unordered_set<std::string> OnlineUsers;
inline constexpr int64_t FreshSeconds = 15 * 60;
inline bool isUsersLoaded = false;
/// Set when changes arrive; a screen that sorts the cache for that reason clears it.
inline bool IsUsersNeedToRearrange = false;

/// A record that replaces another keeps its place. A fresh one puts its user online.
void AddOrUpdateUserToAllUser(UserRecord user);
/// Once; tells the screens that count who is online.
void MarkOnline(const std::string& userId);
/// Null when it is not cached.
UserRecord GetUserDetail(const std::string& ID);
bool IsUserOnline(const std::string& userId);
/// Whether the user is a member of the team: one whom the team's cached record lists, among as many as a team holds,
/// and whose own record names it. Neither alone vouches for her: any player may write any team's id into her own
/// record, while only a join, a leave or a kick, which the cloud checks, writes the team's list, and a join writes
/// both at once. Nobody is in a team with a blank id, or one that is not cached.
bool IsInTeam(const Qor_LBUserDetail& user, const std::string& teamId);
/// The same, where the caller holds the team's list as `MemberIds` cut it: a peer may make it a megabyte long, which
/// is not to be cut again for each user.
bool IsInTeam(const Qor_LBUserDetail& user, const std::string& teamId, const std::vector<std::string>& listed);
/// The team's members, each once, in the cache's order: every count, list and sum of a team's members is of these.
UserList GetUsersInTeam(const std::string& teamId);

/// Highest level first. Does nothing while offline.
void SortList();

// The first 50, in the cache's order.

UserList GetGlobalUsersList();
UserList GetLocalUsersList();

// The best 50 of those with a score of today, or of this week.

UserList GetGlobalUsersOfDailyLeaderboardList();
UserList GetLocalUsersOfDailyLeaderboardList();
UserList GetGlobalUsersOfWeeklyLeaderboardList();
UserList GetLocalUsersOfWeeklyLeaderboardList();

}  // namespace dm::Qor_AllUsers
