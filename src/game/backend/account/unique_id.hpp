#pragma once

#include <string>
#include <vector>

#include "base/task.hpp"

namespace dm {

struct Qor_UniqueIDResult {
    /// The device has left another id, whose progress it still holds.
    bool isFoundNewUniqueID = false;
    std::string newUniqueID;
};

/// Gives every account one numeric user id, on whichever device it signs in. Each id has a record in the cloud, which
/// lists its identities and names the device that used it last. Every task fails if one of its cloud steps does.
namespace Qor_FirebaseUniqueIDManager {

constexpr auto DeviceKey = "Device";

/// Empty while the device has none.
std::string LocalUniqueID();
inline bool IsUniqueIDFoundInLocal() {
    return !LocalUniqueID().empty();
}

/// Binds the identity and this device to an id. The device changes only when all else has succeeded, and whoever
/// awaits the result goes on in that same frame.
Task<Qor_UniqueIDResult> ConfigureLoginWithUniqueID(
    std::string Platform, std::string PlatformID, bool canGenerateNewID = true);

/// The counter's next value, from 1. No two callers get the same.
Task<std::string> GenerateAndGetUniqueId();
/// Takes the device off those records.
Task<> RemovePlatformEntryInServer(std::vector<std::string> ExtraFoundIDs);
Task<> DeleteId(std::string id);

// For maintenance.

/// Gives the record its own id as its Google identity.
Task<> CreateUniqueID(std::string uniqueID);
Task<> DeleteAll();

}  // namespace Qor_FirebaseUniqueIDManager
}  // namespace dm
