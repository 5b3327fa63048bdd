/*
 * Builds the node that carries the backend's components and connects the events of the scenes, the
 * tabs and the logout to them. The node hangs below the lasting one that the caller passes. The
 * account popups are installed separately, into a scene.
 */
#include "game/backend/install.hpp"

#include "engine/assets/data.hpp"
#include "game/backend/account/sign_in.hpp"
#include "game/backend/analytics/exception_manager.hpp"
#include "game/backend/analytics/experience_stats.hpp"
#include "game/backend/analytics/game_analytics_manager.hpp"
#include "game/backend/analytics/global_analytics.hpp"
#include "game/backend/analytics/level_balance.hpp"
#include "game/backend/analytics/reports.hpp"
#include "game/backend/analytics/user_session.hpp"
#include "game/backend/cloud_save/save_sync.hpp"
#include "game/backend/config/remote_config_manager.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/backend/layouts.hpp"
#include "game/backend/time/server_time.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/scene_controller.hpp"
#include "game/ui/hooks.hpp"

namespace dm {
namespace {

// An iOS device and any other ask different sources whether the player is a tester. The answer
// decides under which ids the remote values are looked up.
RemoteConfigType ConfigTypeOfDevice() {
    if (Device::Get().IsIos())
        return Device::Get().IsTester() ? RemoteConfigType::Ios_Test : RemoteConfigType::Ios_Live;
    return CheckStaff_STORE::IsTester() ? RemoteConfigType::Test : RemoteConfigType::Live;
}

}  // namespace

void InstallBackend(Node& lasting) {
    const Node& backend = lasting.Add(View("Backend")
            .With<Qor_ServerTimeCheckController>()
            .Set<Qor_FirebaseRemoteConfigManager>(
                [](auto& manager) { manager.remoteConfigType = ConfigTypeOfDevice(); })
            .With<Qor_SaveUserDataScript>()
            .With<Qor_FirebaseEvent>()
            .With<Qor_ByteBrewHandler>()
            .With<Qor_Zu_ByteBrewEvents>()
            .With<Qor_GameAnalyticsManager>(LoadData<Qor_GameAnalyticsManager::Tuning>("backend/analytics"))
            .With<Qor_GlobalAnalyticsDataSetter>()
            .With<Qor_PlayerExperienceLevelStatsDataCollector>()
            .With<Qor_UserSessionEvents>()
            .With<Qor_ExceptionManager>());

    // Installing does not connect; cloudStartDue does. The remote config manager must be enabled
    // by the time the attempt ends, as it learns the outcome only from the events.
    Qor_SceneController::cloudStartDue.Add(backend, Qor_FirebaseInit::InitFirebaseNotSync);
    Qor_SceneController::loadRequested.Add(backend, [](MyScenes scene) {
        // Requests for other scenes are not reported here.
        if (scene == MyScenes::LevelScene) Report::Screen(UiEvents::home);
    });
    // The number is cast without a check, so the tabs' screen numbers must match the values of
    // UiEvents.
    ui_hooks::tabOpened.Add(backend, [](int screen) { Report::Screen(static_cast<UiEvents>(screen)); });
    // Without this the id of the account before would still be held after a logout.
    Qor_GameDelegates::onLogout.Add(backend, [] { Qor_GoogleSignManager::UserID.clear(); });
}

void InstallAccountScreens(Node& scene) {
    scene.Add(View("Account").Children(SignInInvitationLayout(), LoginPopupLayout(), SignInSuccessLayout(),
        MultipleSessionLayout(), ClockPopupLayout()));
}

}  // namespace dm
