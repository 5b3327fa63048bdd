#pragma once

#include <string>
#include <vector>

#include "base/json.hpp"

namespace dm {

/// The sign-in identities that belong to this device's user id, by platform. Changes last only once they are saved.
class Qor_PlatformEntriesInLocal {
public:
    struct PlatformEntry {
        std::string PlatformKey;
        std::vector<std::string> PlatformValues;
        DM_RECORD(PlatformKey, PlatformValues);
    };

    std::vector<PlatformEntry> AllPlatforms;

    /// A stored list that cannot be read is logged, and counts as empty.
    static Qor_PlatformEntriesInLocal LoadPlatformEntries();
    void SavePlatformEntries() const;

    /// Whether no platform holds the identity.
    bool IsNeedToDoEntryInServer(const std::string& EmailID) const;
    /// False when the platform holds identities, and this is not among them.
    bool IsThereNotAnotherEmailIDInThisUniqueIDInServer(const std::string& Platform, const std::string& EmailID) const;
    void RegisterPlatformInLocal(const std::string& Platform, const std::string& EmailID);
    std::vector<std::string> IdentitiesOf(const std::string& Platform) const;
};

}  // namespace dm
