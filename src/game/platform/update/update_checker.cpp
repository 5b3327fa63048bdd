/*
 * Asks the app store for a newer version and answers with the update panel or the store's
 * immediate update. CheckForUpdate notes a find in isUpdateAvalible, which Qor_UpdateForcePopup
 * later reads, together with the number of levels won, to decide whether to bring up the panel.
 */
#include "game/platform/update/update_checker.hpp"

#include "engine/scene/node.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/home/map/level_scene_controller.hpp"
#include "game/home/panels/update_panel.hpp"
#include "game/ui/canvas_controller.hpp"
#include "services/device/app_store.hpp"
#include "services/device/device.hpp"

namespace dm {

using Qor_DebugFile::DebugNormalMsg;

void Qor_UpdateChecker::OnEnable() {
    Qor_GameDelegates::onLevelWin.Add(*this, &Qor_UpdateChecker::UserWonLevel);
}
void Qor_UpdateChecker::OnDisable() {
    Qor_GameDelegates::onLevelWin.RemoveAll(*this);
}

void Qor_UpdateChecker::Start() {
    // Written only when nothing is stored, so a later start with a newer app keeps the earlier
    // version here.
    if (!SPrefs::HasKey(Qor_DBKeys::lastGameVersion))
        SPrefs::SetString(Qor_DBKeys::lastGameVersion, Device::Get().AppVersion());
    Instance = this;
    if (Device::Get().IsAndroid()) CheckIfUpdateAvalible();
}

Routine Qor_UpdateChecker::CheckForUpdate() {
    DebugNormalMsg(" AnDriord CHECK ");
    if (Qor_InternetConnection::IsInternetOff()) co_return;
    DebugNormalMsg(" AnDriord CHECK ");
    if (!Device::Get().IsAndroid()) co_return;
    const Task<AppStore::UpdateInfo> check = AppStore::CheckForUpdate();
    // Waits for success or failure alike. The result may be read only after the fault check below.
    co_await check.Settled();
    if (check.IsFaulted()) co_return;

    DebugNormalMsg(check.Result().version + " is version code");
    if (!check.Result().available) co_return;
    // Set before the two ways part, so the forced popup knows of the update whichever one is
    // taken.
    isUpdateAvalible = true;
    DebugNormalMsg("Available update");
    if (showNormalUpdatePanel) co_return DisplayPanel(false, {});

    co_await AppStore::StartImmediateUpdate(check.Result());
    Qor_DebugFile::DebugErrorMsg("Update failed");
}

void Qor_UpdateChecker::DisplayPanel(bool isUpdateClaimPanel, Action closeAction) {
    // The action is moved into the routine, which has to keep it until the panel exists.
    StartRoutine(OpenPanelAtHome(isUpdateClaimPanel, std::move(closeAction)));
}

Routine Qor_UpdateChecker::OpenPanelAtHome(bool isUpdateClaimPanel, Action closeAction) {
    // The panel may not have been created yet. The wait has no time limit, so the request stays
    // open until it is.
    co_await Until([] { return static_cast<bool>(Qor_UpdatePanel::instance); });
    Qor_UpdatePanel::instance->OpenPanel(isUpdateClaimPanel, closeAction);
    const auto home = Qor_LevelSceneController::instance;
    // The welcome panel gives way to the update panel. Each link is checked, because the home
    // controller or its panel may be absent.
    if (home && home->welcomePanelParent && home->welcomePanelParent->IsActiveInHierarchy())
        home->welcomePanelParent->SetActive(false);
}

void Qor_UpdateChecker::TestShowUpdatePanel() {
    SPrefs::SetString(Qor_DBKeys::lastGameVersion, "1.0.0");
    DisplayPanel(false, {});
}

bool Qor_UpdateForcePopup::CheckForAnimationPlay() {
    const auto checker = Qor_UpdateChecker::Instance;
    // With allowLevel at 3, two wins are too few and the third lets the popup through, provided
    // that an update was found.
    return checker && checker->isUpdateAvalible && checker->levelsWinsAfterOpen >= allowLevel;
}

void Qor_UpdateForcePopup::OnPlayAnimation(Action onOver) {
    // Input is released first, so that the player can answer the panel.
    Qor_UICanvasController::BlockInput(false);
    const auto panel = Qor_UpdatePanel::instance;
    // Without a panel the callback runs at once, so whatever waits for this step can go on.
    // Otherwise it is handed to the panel.
    if (!panel) return CallIfSet(onOver);
    panel->OpenPanel(false, std::move(onOver));
}

}  // namespace dm
