#pragma once

#include "services/cloud/cloud_references.hpp"

namespace dm {

/// The part of the local store that follows the player from device to device.
namespace Qor_UserData {

/// Each of its keys, with 0 or the empty text for one that is absent.
CloudMap GetUserData();
/// The same keys as a new installation has them.
CloudMap FreshUserData();
/// Makes the local store a fresh player's. Passes, tutorials and some timers are left alone.
void SetDefaultValues();

}  // namespace Qor_UserData

/// The cloud's copy, one document for each user id. These fail until the cloud services have started.
namespace Qor_DataSaveFirebaseOperations {

/// Replaces the whole document.
Task<> SetDataInServer(std::string userId, CloudMap data);
/// None for a user who has no document.
Task<std::optional<CloudMap>> GetServerData(std::string userId);
Task<> DeleteDataInServer(std::string userId);

}  // namespace Qor_DataSaveFirebaseOperations
}  // namespace dm
