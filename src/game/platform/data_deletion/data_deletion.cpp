/*
 * Erases a signed-in player's data, first in the cloud and then on the device. DeleteDataClick
 * starts Delete, which waits for ClearCloud and resets the local state only if that succeeds. It
 * then schedules a load of the first scene, so the game starts over from default values. Without a
 * local ID the cloud step is skipped.
 */
#include "game/platform/data_deletion/data_deletion.hpp"

#include "engine/scene/scenes.hpp"
#include "game/backend/account/unique_id.hpp"
#include "game/backend/cloud_save/save_sync.hpp"
#include "game/backend/cloud_save/user_data.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/scene_controller.hpp"
#include "game/core/waits.hpp"
#include "game/platform/links.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/system_ui.hpp"

namespace dm {
namespace {

using Panel = Qor_DataDeleteConfirmPanel;

void Toast(std::string_view message) {
    Qor_ToastMessageController::ShowToastMessage(message);
}

/// Whichever device the record names. The cached one is left as it is.
Task<bool> ClearUserRecord() {
    // A user who is already loaded skips the request; otherwise the record has to be fetched or
    // created first, and a failure there ends the step with nothing cleared.
    if (!Qor_CurrentUser::IsCurrentUserLoaded() && !co_await Qor_UserManager::CreateOrUpdateCurrentUserDetails())
        co_return false;
    const auto cleared = std::make_shared<Qor_LBUserDetail>(*Qor_CurrentUser::User());
    cleared->DeleteEventData();
    cleared->LoggedInDeviceID.clear();
    // All of it, the visitors too.
    co_return co_await Qor_UserManager::UpdateUserFields(cleared->ID, cleared->ToDictionary());
}

/// The save and the record, or neither.
Task<bool> ClearCloud(std::string userId) {
    if (Qor_InternetConnection::IsInternetOff()) co_return false;
    co_await Qor_FirebaseInit::InitFirebase();
    // The task is kept so that its outcome can be inspected: Settled waits for the end either way,
    // and a failed write becomes a plain false for Delete to report.
    const Task<> reset = Qor_DataSaveFirebaseOperations::SetDataInServer(userId, Qor_UserData::FreshUserData());
    co_await reset.Settled();
    if (reset.IsFaulted()) co_return false;
    if (co_await ClearUserRecord()) co_return true;
    // The cloud save is already a fresh one here, but the device has not been reset yet, so the
    // save is written again from what it still holds. Resetting the device earlier would defeat
    // this.
    co_await Qor_SaveUserDataScript::THIS->WriteData(userId);
    co_return false;
}

}  // namespace

void Qor_DataDeletePopup::OpenPanel() {
    popOpenCloseAnim->SetActive(true);
}
void Qor_DataDeletePopup::ClosePanel() {
    popOpenCloseAnim->SetActive(false);
}
void Qor_DataDeletePopup::OpenDiscordLinkClick() {
    SystemUi::OpenUrl(SettingPanelLinks::CommunityLink());
}

void Panel::DeleteDataClick() {
    if (!Qor_GameUtilities::IsLoggedIn()) return Toast(online_texts::SignedOut);
    // Keeping the handle stops a second press from starting another Delete beside the running one.
    if (!deletion_) deletion_ = StartRoutine(Delete());
}

Routine Panel::Delete() {
    // Each way out has to switch the loader off again: the failure branch does it directly, the
    // other two through ReloadScene.
    Qor_LoaderController::THIS->On();
    const std::string userId = Qor_FirebaseUniqueIDManager::LocalUniqueID();
    if (userId.empty()) {
        Toast("Data Deleted!");
        ResetLocalUser();
        co_return ReloadScene(1);
    }
    if (!co_await ClearCloud(userId)) {
        Qor_LoaderController::THIS->Off();
        co_return Toast("Data Delete Fail....!");
    }

    ResetLocalUser();
    // This only schedules the load and returns. The load is due after a delay of 3 and the steps
    // below wait 1, so the panel closes and the listeners are told before the scene goes.
    ReloadScene(3);
    co_await RealSeconds(1);
    ClosePanel();
    Qor_GameDelegates::RaiseOnLeaderboardUserDataParsed();
    Qor_GameDelegates::RaiseOnUserDataChanged();
    Qor_GameDelegates::RaiseOnUserDataParsed();
    Toast("Data Delete Success....!");
}

// A store that was merely emptied would pass for a new installation at the next start, and be wiped again.
void Panel::ResetLocalUser() {
    Qor_MyDB::ResetDatabase();
    Qor_SaveUserDataScript::THIS->SetDefaultValues();
    ResetHiddenObjectRuntimeData();
    Qor_GameDelegates::RaiseOnLogout();
}

void Panel::ResetHiddenObjectRuntimeData() {
    Qor_MyDB::LatestSelectedLevel = 1;
    Qor_SceneController::instance->isWonLastLevel = false;
    Qor_CurrentUser::Initialize();
}

void Panel::ReloadScene(float delay) {
    // The callback captures nothing and is handed to Qor_CoroutineHandler, so it does not depend
    // on this panel.
    Qor_CoroutineHandler::Instance->WaitAndCallAction(delay, [] {
        Qor_LoaderController::THIS->Off();
        Qor_SaveUserDataScript::restarting();
        Scenes::Get().Load(Qor_DBKeys::FIRST_SCENE);
    });
}

}  // namespace dm
