#pragma once

#include "base/event.hpp"
#include "engine/scene/component.hpp"

namespace dm {

/// Decides when an interstitial may show, and keeps the next one loaded. Its times are real seconds of this run.
class Qor_LevelCompleteAds : public Component {
public:
    static inline Ref<Qor_LevelCompleteAds> instance;
    /// From the close of one interstitial until the next may show, and until it is loaded.
    static inline float ShowInterstialAfter_Seconds = 120, LoadInterstialBefore_Seconds = 120;

    static void SetConfigValue(int seconds);

    /// Call these wherever an interstitial would fit; most calls show nothing. Safe when there is no instance.
    static void TryToShowInterstial() { TryToShowInterstialShowing(); }
    static bool TryToShowInterstialShowing();

    static bool IsTimeToShowAd() { return GetShowInterstialAdTime() > 0; }
    static bool IsAvailableIntertitialAd();
    /// Negative until the next one is due.
    static double GetShowInterstialAdTime();
    /// Spares a player who has just watched a rewarded ad an interstitial on its heels.
    static void PostponeAfterReward();
    /// For testers.
    static void _Cheat_TimeToShowAd();

    void Awake() override;
    void Start() override { StartRoutine(WaitAndLoadInterstialAd()); }

private:
    Routine WaitAndLoadInterstialAd();
    void OnClose_InterstitialAd();

    static inline double lastTimeShowed = 0;
    double nextClick = 0;
};

}  // namespace dm
