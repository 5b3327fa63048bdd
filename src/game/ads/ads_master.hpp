#pragma once

#include <functional>
#include <string>

#include "base/enum_names.hpp"
#include "base/event.hpp"
#include "game/ads/ad_settings.hpp"

namespace dm {

/// Where a rewarded ad was asked for.
DM_ENUM(Qor_WatchAdTypes, None = -1, Initial, EndlessTreasure, Add100CoinsInLevelScene = 5, Coin = 7,
    WatchAdSuccessEnergy, DailyQuest = 10, Bubble, SpinWheel = 17, SecretBox, OutOfMove, LevelExtraMoveFromPlay,
    BoosterWatchAd, Match3SceneExtraMove, BlockSkin, UnlockNextLevel, DailyReward);
/// Which screen asked for the banner.
DM_ENUM(BannedAdPopupTypes, None = -1, Initial, InternetWatcher, TileMatchShop = 20);
DM_ENUM(BannerAdPoss, CenterLeft, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, CenterRight);

/// A screen that offers a rewarded ad. It is also an `Object`, and one that has gone is not paid.
class Qor_IAdRewardProvider {
public:
    virtual void WatchAds() = 0;
    /// At most once an ad, half a second after it has closed.
    virtual void GiveAdWatchReward() = 0;

protected:
    ~Qor_IAdRewardProvider() = default;
};

/// Hears at once whether an ad is starting (or has loaded). It does not hear whether the reward is earned.
using AdCallback = std::function<void(bool)>;

/// The one way to ask for ads. Everything is safe before there is a provider, and then answers no.
namespace Qor_AdsMaster {

/// Creates the provider for the player's country, once.
void MakeInstance();
/// For the consent flow: starts the ad network.
void MobileAdsInitialize();
bool IsAdInitDone();
/// Raised when the network has started.
inline Event<> OnAdPluginInit;

/// The player is told when there is no ad. A request within 0.3 s of the last is dropped without an answer.
void ShowRewardedAd(Qor_IAdRewardProvider& adRewardProvider, AdCallback AdCall, Qor_WatchAdTypes watchAdType);
/// The same for a callback, which is dropped with `owner`.
void WatchAdFor(const Object& owner, Qor_WatchAdTypes watchAdType, Action giveReward, AdCallback AdCall = {});
bool IsRewardedVideoAdReady();
void LoadRewardedAd();
/// From the request to show a full-screen ad until it has closed or failed.
bool IsShowingAds();

// Screens go through `Qor_LevelCompleteAds`, which keeps the gap between interstitials.

bool CanShow_InterstitialAd();
void LoadInterstialAd(std::string request, AdCallback OnInterstialAdLoadResult = {});
void ShowInterstitialAd(Action OnInterstitialAdCloseAction);

/// Whether the banner is meant to be on screen.
inline bool IsLastStartBannerShowing = false;
void ShowBannerAD(BannerAdPoss poss = BannerAdPoss::Bottom, BannedAdPopupTypes screen = BannedAdPopupTypes::Initial);
void HideStartBannerAD();
std::string GetCurrentBannerAdPopupType();

}  // namespace Qor_AdsMaster
}  // namespace dm
