#pragma once

#include <string>

#include "base/task.hpp"

/// Makes the online data usable, and holds what all online features share.
namespace dm::Qor_APIHandler {

constexpr int MaxPlayersCountForTeam = 30;
constexpr int memberRequirementForTeamEvents = 5;

// Rows of the lists.
constexpr int LocalLeaderBoardUsersCount = 50, GlobalLeaderBoardUsersCount = 50;
constexpr int LocalDailyLeaderBoardUsersCount = 50, GlobalDailyLeaderBoardUsersCount = 50;
constexpr int LocalWeeklyLeaderBoardUsersCount = 50, GlobalWeeklyLeaderBoardUsersCount = 50;
constexpr int LocalEventLBUsersCount = 50, GlobalEventLBUsersCount = 50;
constexpr int LocalLeaderBoardTeamCount = 25, GlobalLeaderBoardTeamCount = 25;

/// Turns every online feature off.
inline bool IsCommingSoon = false;
/// On a tester's device: more is logged.
inline bool isdebugTest = true;

inline int FirebaseReadRequestCount = 0, FirebaseUpdateRequestCount = 0, FirebaseDeleteRequestCount = 0;

/// Users, or teams, are being rewritten. Popups wait for that to end.
inline bool isUpdateUsers = false, isUpdateTeams = false;
/// The player chose to leave the team, so its going is no surprise.
inline bool IsUserLeaveTeam = false;

inline bool isFetching() {
    return isUpdateUsers || isUpdateTeams;
}
bool IsLoadedUsersAndTeams();
bool isUserAndTeamLoading();

/// Loads the player, the users, the teams and the player's teammates; only the home scene can. Ask freely: it ends at
/// once while offline, when all is loaded and within a second of the last start, and a request while a load runs waits
/// for it. A failed step leaves the overlay that the load raised to its own timeout. The result is
/// `IsLoadedUsersAndTeams`.
Task<bool> LoadUserAndTeamsIfNotLoaded(bool canShowLoading);
inline Task<bool> LoadAllUser() {
    return LoadUserAndTeamsIfNotLoaded(true);
}

std::string GetDeviceUniqueID();
/// At a log-out: the account no longer names this device.
void SetCurrentDeviceIDNull();

}  // namespace dm::Qor_APIHandler
