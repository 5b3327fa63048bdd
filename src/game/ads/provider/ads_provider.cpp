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
    StartRoutine(WaitForopen());
    co_await AdNetwork::Get().Initialize();
    _isInitilized = true;
    Qor_AdsMaster::OnAdPluginInit();
}

Routine Qor_AdsProvider::WaitForopen() {
    const double start = Time::RealNow();
    if (!Qor_InternetConnection::IsInternetOff()) {
        co_await Until([=] {
            return Qor_FirebaseRemoteConfigManager::IsInitlized || Time::RealNow() > start + LongestWaitForConfig;
        });
    }
    co_await Until([=] { return Time::RealNow() >= start + LeastWaitForLoads; });
    banner.LoadStartBannerAd();
    appOpen.LoadAppOpenAd();
    co_await RealSeconds(RewardedDelay);
    rewarded.NewLoadRewardedAd();
}

}  // namespace dm
