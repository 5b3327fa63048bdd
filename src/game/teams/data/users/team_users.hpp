#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/task.hpp"

/// Reads the users that the cache lacks, before a screen shows them. Each task ends when all its reads have, however
/// they went, and at once while offline.
namespace dm::Qor_LoadTeamUsersFromFirebase {

/// Set by `LoadUsersOfTeams` once every record that it read was heard, for good.
inline bool IsUsersOfTeamsDataLoaded = false;

/// False when it could not try.
Task<bool> LoadUsersData(std::vector<std::string> userIds);
/// True only when every record that the cache lacked was heard, held or not: one that could not be read leaves the
/// team's members unknown.
Task<bool> LoadWholeUsersData(std::vector<std::string> userIds);
/// As `LoadUsersData`, with the ids of the users whose records the cloud said it does not hold (not those it could
/// not read); none when it could not try.
Task<std::optional<std::vector<std::string>>> LoadUsersFindingAbsent(std::vector<std::string> userIds);
/// Of the users, those whose records the cloud holds naming the team, read afresh and cached nowhere: a record that
/// this device has cached may not yet show a join that the team's record already lists. One that could not be read
/// counts as naming it. None when it could not try.
Task<std::optional<std::vector<std::string>>> FindStillInTeam(std::string teamId, std::vector<std::string> userIds);
/// A team that is not cached has no members.
Task<> LoadUsersOfTeam(std::string teamId);
Task<> LoadUsersOfTeams(std::vector<std::string> teamsId);

std::vector<std::string> GetUsersOfTeam(const std::string& teamId);

}  // namespace dm::Qor_LoadTeamUsersFromFirebase
