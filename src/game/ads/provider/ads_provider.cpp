/*
 * Starts the ad network once, then asks for the first ads in a staggered order. InitMobileAds runs
 * WaitForopen twice, before and after the network is up, and IsWaitRunning keeps the two from
 * waiting side by side. Banner and app-open ads load first and the rewarded one five seconds
 * later; the interstitial only has its placement reset here.
 */
#include "game/ads/provider/ads_provider.hpp"

#include "engine/scene/time.hpp"
#include "game/backend/config/remote_config_manager.hpp"
#include "game/core/game_utilities.hpp"
#include "services/settings.hpp"

namespace dm {
namespace {

constexpr float StartDelay = 0.7f, LeastWaitForLoads = 2, LongestWaitForConfig = 10, RewardedDelay = 5;

}  // namespace

void Qor_AdsProvider::MobileAdsInitialize() {
    if (!std::exchange(started_, true)) StartRoutine(InitMobileAds());
}

Routine Qor_AdsProvider::InitMobileAds() {
    co_await RealSeconds(StartDelay);
    AdNetwork::Get().SetTestDevices(Settings::Get().List("TestDeviceIds"));
    _extraTime = Time::RealNow() + LeastWaitForLoads;
    const Task<> started = AdNetwork::Get().Initialize();
    // Not awaited, so the wait for the config runs alongside the network's start.
    StartRoutine(WaitForopen());
    co_await started;
    _isInitilized = true;
    Qor_AdsMaster::OnAdPluginInit();
    // Loads asked for before the network was up may have come to nothing; each format ignores one it already has.
    StartRoutine(WaitForopen());
}

Routine Qor_AdsProvider::WaitForopen() {
    if (std::exchange(IsWaitRunning, true)) co_return;
    const double deadline = Time::RealNow() + LongestWaitForConfig;
    if (!Qor_InternetConnection::IsInternetOff()) {
        co_await Until([=] {
            return (!Qor_InternetConnection::IsInternetOff() && Qor_FirebaseRemoteConfigManager::IsInitlized) ||
                   Time::RealNow() > deadline;
        });
    }
    // If the config is ready 1 s after _extraTime was set, the loads still wait until 2 s; without
    // a config they go ahead after about 10 s.
    co_await Until([this] { return Time::RealNow() >= _extraTime; });
    IsWaitRunning = false;
    interstitial.ResetPlacement();
    banner.BannerPlacement = "Initial";
    banner.LoadStartBannerAd();
    appOpen.LoadAppOpenAd();
    co_await RealSeconds(RewardedDelay);
    rewarded.NewLoadRewardedAd();
}

}  // namespace dm
