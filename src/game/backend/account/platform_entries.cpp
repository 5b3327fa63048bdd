/*
 * Keeps a list of sign-in identities per platform, stored as JSON in the preferences. The id
 * binding loads it, asks whether an identity is known or clashes with another, registers new ones
 * and saves the result.
 */
#include "game/backend/account/platform_entries.hpp"

#include "base/log.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/prefs.hpp"

namespace dm {
namespace {

using Entries = Qor_PlatformEntriesInLocal;

bool Holds(const std::vector<std::string>& identities, const std::string& identity) {
    return std::ranges::find(identities, identity) != identities.end();
}

}  // namespace

Entries Entries::LoadPlatformEntries() {
    const std::string text = SPrefs::GetString(Qor_DBKeys::EmailEntrysForDBDocument);
    const auto stored = FromJson<std::vector<PlatformEntry>>(text);
    // Empty text means that nothing was stored yet, which is no error and is not logged.
    if (!stored && !text.empty()) LogError("{} cannot be read", Qor_DBKeys::EmailEntrysForDBDocument);
    return stored ? Entries{*stored} : Entries();
}

void Entries::SavePlatformEntries() const {
    SPrefs::SetString(Qor_DBKeys::EmailEntrysForDBDocument, ToJson(AllPlatforms));
}

// The search ignores the platform: an identity held under one counts as known for all.
bool Entries::IsNeedToDoEntryInServer(const std::string& EmailID) const {
    return std::ranges::none_of(
        AllPlatforms, [&](const PlatformEntry& entry) { return Holds(entry.PlatformValues, EmailID); });
}

bool Entries::IsThereNotAnotherEmailIDInThisUniqueIDInServer(
    const std::string& Platform, const std::string& EmailID) const {
    // Each entry of the platform is asked alone: a stored list may hold the platform twice.
    return std::ranges::none_of(AllPlatforms, [&](const PlatformEntry& entry) {
        // With the lists [A] and [A, B] for one platform, asking for B gives false, because the
        // first list lacks it. The binding then treats B as another account. A platform with no
        // identities never clashes.
        return entry.PlatformKey == Platform && !entry.PlatformValues.empty() && !Holds(entry.PlatformValues, EmailID);
    });
}

// Registering twice changes nothing. If the platform is listed twice, only its first entry is
// checked and extended.
void Entries::RegisterPlatformInLocal(const std::string& Platform, const std::string& EmailID) {
    const auto entry = std::ranges::find(AllPlatforms, Platform, &PlatformEntry::PlatformKey);
    if (entry == AllPlatforms.end())
        AllPlatforms.push_back({Platform, {EmailID}});
    else if (!Holds(entry->PlatformValues, EmailID))
        entry->PlatformValues.push_back(EmailID);
}

// Joins all entries of the platform, in stored order. The binding writes this list as the
// platform's whole field, so an identity left out here would be missing from what it writes.
std::vector<std::string> Entries::IdentitiesOf(const std::string& Platform) const {
    std::vector<std::string> identities;
    for (const PlatformEntry& entry : AllPlatforms) {
        if (entry.PlatformKey == Platform)
            identities.insert(identities.end(), entry.PlatformValues.begin(), entry.PlatformValues.end());
    }
    return identities;
}

}  // namespace dm
