#pragma once

#include <string>
#include <vector>

// What the remote configuration may change about the ads, with the values that hold until it does.

namespace dm::Qor_AdsMaster {

inline bool CanShowBannerAd = true;
inline bool CanShowAppOpenAd = true;
inline bool interstitialshowonpopup = false;
/// Unit ids to rotate through; while one is empty, the built-in id of its format is used.
inline std::vector<std::string> admobIntertialIds, admobRewardIds, admobAppOpenIds, admobBannerIds;

}  // namespace dm::Qor_AdsMaster

namespace dm::Qor_LevelCompleteAds {

/// Seconds after the last interstitial from which the next may be shown, and may be loaded.
inline float ShowInterstialAfter_Seconds = 120, LoadInterstialBefore_Seconds = 120;

inline void SetConfigValue(int seconds) {
    ShowInterstialAfter_Seconds = LoadInterstialBefore_Seconds = static_cast<float>(seconds);
}

}  // namespace dm::Qor_LevelCompleteAds
