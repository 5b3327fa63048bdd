/*
 * Turns changes of connectivity into banner and cloud work. A handler registered at start sorts
 * each change into connected or disconnected; both log at once but post their effects to the main
 * thread, so the effects do not depend on the thread that reported the change.
 */
#include "game/platform/device/internet_watcher.hpp"

#include "base/log.hpp"
#include "base/main_thread.hpp"
#include "game/ads/ads_master.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/game_delegates.hpp"

namespace dm {

void Qor_InternetStateChangeWatcher::Start() {
    if (CheckStaff_STORE::Check_Staff_PC()) return;
    Device::Get().onlineChanged.Add(*this, [this](bool online) {
        // iOS takes the path through text: true becomes "Online" and ends in the same
        // onConnected() as elsewhere.
        if (Device::Get().IsIos()) return OnConnectionChanged(online ? "Online" : "Offline");
        online ? onConnected() : onDisconnected();
    });
}

void Qor_InternetStateChangeWatcher::OnApplicationQuit() {
    // Start() registered the handler under this object, which is the key that removes it here.
    Device::Get().onlineChanged.RemoveAll(*this);
}

void Qor_InternetStateChangeWatcher::OnConnectionChanged(std::string_view status) {
    LogInfo("iOS Connectivity: {}", status);
    status == "Online" ? onConnected() : onDisconnected();
}

void Qor_InternetStateChangeWatcher::onConnected() {
    LogInfo("internetWatcher : onConnected");
    MainThread::Post([] {
        Qor_AdsMaster::ShowBannerAD(BannerAdPoss::Bottom, BannedAdPopupTypes::InternetWatcher);
        Qor_FirebaseInit::InitFirebaseNotSync();
    });
}

void Qor_InternetStateChangeWatcher::onDisconnected() {
    LogInfo("internetWatcher : onDisconnected");
    MainThread::Post([] {
        Qor_AdsMaster::HideStartBannerAD();
        Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
    });
}

}  // namespace dm
