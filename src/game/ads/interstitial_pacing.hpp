#pragma once

#include "base/event.hpp"
#include "engine/scene/component.hpp"

namespace dm {

/// Decides when an interstitial may show, and keeps the next one loaded. Its times are real seconds of this run.
class Qor_LevelCompleteAds : public Component {
public:
    static inline Ref<Qor_LevelCompleteAds> instance;
    /// Until the config says.
    static constexpr float DefaultGap = 120;
    /// From the close of one interstitial until the next may show, and until it is loaded.
    static inline float ShowInterstialAfter_Seconds = DefaultGap, LoadInterstialBefore_Seconds = DefaultGap;

    /// The gap, and the load lead with it.
    static void SetConfigValue(int seconds);
    /// The gap; the load comes 5 s before it.
    static void SetConfigValue(float seconds);

    /// Call these wherever an interstitial would fit; most calls show nothing. Safe when there is no instance.
    static void TryToShowInterstial() { TryToShowInterstialShowing(); }
    static bool TryToShowInterstialShowing();

    static bool IsTimeToShowAd() { return GetShowInterstialAdTime() > 0; }
    static bool IsAvailableIntertitialAd();
    /// Negative until the next one is due.
    static double GetShowInterstialAdTime();
    /// Spares a player who has just watched a rewarded ad an interstitial on its heels.
    static void PostponeAfterReward();
    static void AddExtraTimeInAdShow(int seconds) { lastTimeShowed += seconds; }
    /// For testers.
    static void _Cheat_TimeToShowAd();
    /// As a run ends: the next one's clock starts again at nought, and its config sets its own gap.
    static void ForgetRun();

    void Awake() override;
    /// With no ads bought, it never loads.
    void Start() override;

private:
    Routine WaitAndLoadInterstialAd();
    void OnClose_InterstitialAd();
    static void Load_InterstitialAD();
    /// The line takes the no-ads flag, whether one is due, the last close and the time now.
    static void LogState(std::string_view line);

    static inline double lastTimeShowed = 0;
    double nextClick = 0;
    RoutineHandle waitForLoadAd;
};

}  // namespace dm
