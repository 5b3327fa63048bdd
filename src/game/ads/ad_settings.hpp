#pragma once

#include <string>
#include <vector>

/// What the remote configuration sets. A change takes effect at the next request.
namespace dm::Qor_AdsMaster {

inline bool CanShowAppOpenAd = true, CanShowBannerAd = true;
/// Whether screens may ask for an interstitial as they close.
inline bool interstitialshowonpopup = false;
/// Unit ids to try in turn, in place of the built-in one.
inline std::vector<std::string> admobRewardIds, admobIntertialIds, admobAppOpenIds, admobBannerIds;

}  // namespace dm::Qor_AdsMaster
