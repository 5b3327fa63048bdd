#pragma once

#include "base/task.hpp"
#include "game/teams/data/records/user_detail.hpp"

/// The player's own record.
namespace dm::Qor_CurrentUser {

/// Never null: until somebody has signed in it is a record with no id. It is replaced whenever the cloud reports a
/// change, so ask for it anew rather than keep it.
UserRecord User();
/// Whether a record exists yet, with or without an id.
bool IsInitialize();
bool IsCurrentUserLoaded();
/// The id that the device has stored, which it has before the record is loaded.
std::string StoredId();

/// Becomes a record with no id.
void Initialize();
/// Gives the record the device's country. Does nothing while offline.
void SetCurrentUser(UserRecord user);
void DeleteUserEventData();
/// Makes the device a fresh player's, and writes that over the cloud save. The result is whether it was written.
Task<bool> ResetMyUserData();

}  // namespace dm::Qor_CurrentUser
