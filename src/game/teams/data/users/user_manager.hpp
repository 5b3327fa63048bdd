#pragma once

#include <functional>

#include "base/task.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {
struct CloudSnapshot;
}

/// The only reader and writer of user documents. No task fails: offline, or after a logged error, the result is false,
/// null or empty. A change made from the stored record is tried again when somebody else wrote it meanwhile; nothing
/// else is.
namespace dm::Qor_UserManager {

/// Sends all fields to the existing document but the visitors, which only `ChangeUserFields` writes, as stored.
Task<bool> UpdateUserToServer(UserRecord user);
/// Sends only `fields` of somebody's document, and a fresh `LastUpdateTime`: how one player changes another's record
/// without undoing that player's newer progress.
Task<bool> UpdateUserFields(std::string userId, CloudMap fields);
/// The same, with the fields that `change` makes of the document as stored, inside the cloud's transaction: how
/// several players add to one field of another's record at once. No fields write nothing.
Task<bool> ChangeUserFields(std::string userId, std::function<CloudMap(const CloudSnapshot&)> change);
/// Takes somebody out of `teamId`, as their stored record says: one that names another team by now is left alone. How
/// a kick clears another player's team.
Task<bool> ReleaseFromTeam(std::string userId, std::string teamId);
/// Creates or replaces the document.
Task<bool> AddUser(UserRecord user);
Task<bool> RemoveUser(std::string userId);

/// Leaves the cache alone.
Task<UserRecord> FetchUser(std::string ID);
// These three cache what they find.
Task<UserRecord> GetUserFromServerByID(std::string UserID);
Task<UserList> GetUsersFromServerByName(std::string UserName);
void LoadUserIfNotLoaded(const std::string& userID);

/// Makes the signed-in player's record the current user, creating it if there is none, and finds the player's team.
Task<bool> CreateOrUpdateCurrentUserDetails();
/// Sends the player's record if the local store has moved on from it.
void UpdatedUserIfRequire(bool isForceUpdate);

/// Also deletes a team that nobody else is in.
Task<> DeleteUserRecord(std::string userid);
/// Forgets the current user and team, too.
Task<> DeleteGivenUser(std::string userid);

}  // namespace dm::Qor_UserManager
