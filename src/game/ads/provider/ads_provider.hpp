#pragma once

#include "engine/scene/component.hpp"
#include "game/ads/provider/formats.hpp"

namespace dm {

/// Drives the main ad network, for the whole run.
class Qor_AdsProvider : public Component {
public:
    static inline Ref<Qor_AdsProvider> Instance;

    RewardedAds rewarded{*this};
    InterstitialAds interstitial{*this};
    AppOpenAds appOpen{*this};
    BannerAds banner{*this};

    /// Starts the network, and then the first loads.
    void MobileAdsInitialize();
    /// Whether the consent flow has allowed requests.
    bool IsStarted() const { return started_; }
    bool IsInitDone() const { return _isInitilized; }
    bool IsShowingAds() const { return rewarded.IsShowing() || interstitial.IsShowing() || appOpen.IsShowing(); }

    void Awake() override { Instance = this; }
    void OnApplicationQuit() override { rewarded.PayOwed(); }

private:
    Routine InitMobileAds();
    Routine WaitForopen();

    bool started_ = false, _isInitilized = false, IsWaitRunning = false;
    /// Real time before which the first loads are not asked for.
    double _extraTime = 0;
};

}  // namespace dm
