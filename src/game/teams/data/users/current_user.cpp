/*
 * Holds the one record of the player for this run, creating it empty on first use and replacing
 * the whole pointer when a new one is set. A pointer obtained earlier therefore keeps showing the
 * old record.
 */
#include "game/teams/data/users/current_user.hpp"

#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "game/backend/cloud_save/save_sync.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"

namespace dm::Qor_CurrentUser {
namespace {

UserRecord currentUserDetail;
const bool forgets = RunEnd::Forget([] { currentUserDetail = nullptr; });

}  // namespace

UserRecord User() {
    if (!currentUserDetail) currentUserDetail = std::make_shared<Qor_LBUserDetail>();
    return currentUserDetail;
}

bool IsInitialize() {
    return currentUserDetail != nullptr;
}

bool IsCurrentUserLoaded() {
    return currentUserDetail && !IsBlank(currentUserDetail->ID);
}

std::string StoredId() {
    return SPrefs::GetString(Qor_DBKeys::UserUniqueIDForDataSave);
}

void Initialize() {
    currentUserDetail = std::make_shared<Qor_LBUserDetail>();
    currentUserDetail->Country = Qor_GameUtilities::GetCurrentCountry();
}

// The country is written into the caller's own object, which then becomes the current record, so
// online it must not be null.
void SetCurrentUser(UserRecord user) {
    if (Qor_InternetConnection::IsInternetOff()) return;
    user->Country = Qor_GameUtilities::GetCurrentCountry();
    currentUserDetail = std::move(user);
}

void DeleteUserEventData() {
    if (IsCurrentUserLoaded()) currentUserDetail->DeleteEventData();
}

Task<bool> ResetMyUserData() {
    if (!Qor_SaveUserDataScript::THIS) return Task<bool>::Resolved(false);
    // The defaults must be set before the write, which would otherwise send the old values to the
    // cloud.
    Qor_SaveUserDataScript::THIS->SetDefaultValues();
    return Qor_SaveUserDataScript::THIS->WriteData(StoredId());
}

}  // namespace dm::Qor_CurrentUser
