/*
 * Passes each request for an ad on to the provider that was made for the player's country. At most
 * one of two is made: the main provider, which does the work of every call here, or the mediation
 * one, which is used only to refuse rewarded ads. Without the main provider the questions answer
 * no. Two flags carry state between calls: one remembers a start asked for too early, the other
 * whether the banner is wanted.
 */
#include "game/ads/ads_master.hpp"

#include <utility>

#include "base/run_end.hpp"
#include "engine/scene/world.hpp"
#include "engine/view.hpp"
#include "game/ads/provider/ads_provider.hpp"
#include "game/ads/provider/mediation.hpp"
#include "game/core/game_utilities.hpp"

namespace dm::Qor_AdsMaster {
namespace {

/// None for a player who is routed to the mediation network.
Qor_AdsProvider* Main() {
    return Qor_AdsProvider::Instance.Get();
}

/// The consent flow may finish before a slow start has made the provider; the network then starts as it is made.
bool startWanted = false;
/// The next run's network starts by its own consent, shows its own start banner and names its own provider.
const bool putsBack = RunEnd::PutBack<startWanted, IsLastStartBannerShowing, Qor_GameUtilities::adsPlatform>();

}  // namespace

// A provider of either kind ends the call at once, so calling again changes nothing.
void MakeInstance() {
    if (Main() || Qor_IronSourceAdsProvider::Instance) return;
    const bool routed = Qor_IronSourceCountryDetector::IsIronSourceCountry();
    View provider("AdsProvider");
    World::Get()
        .Add(routed ? provider.With<Qor_IronSourceAdsProvider>() : provider.With<Qor_AdsProvider>())
        .MakePersistent();
    Qor_GameUtilities::adsPlatform = routed ? "IronSource" : "Admob";
    // Comes after the provider is added, because the start looks it up through `Instance`. If
    // consent came first, `startWanted` is true here: it is set back to false and the main network
    // starts. For a routed player the flag is cleared and the call starts nothing.
    if (std::exchange(startWanted, false)) MobileAdsInitialize();
}

// Only when there is no provider of either kind is the wish kept for `MakeInstance`.
void MobileAdsInitialize() {
    if (Main())
        Main()->MobileAdsInitialize();
    else if (!Qor_IronSourceAdsProvider::Instance)
        startWanted = true;
}

bool IsAdInitDone() {
    return Main() && Main()->IsInitDone();
}
bool IsShowingAds() {
    return Main() && Main()->IsShowingAds();
}

// The provider must also be an `Object`, or the cast throws. The action holds a bare reference to
// it, which is why the same object is passed as the owner that guards the action.
void ShowRewardedAd(Qor_IAdRewardProvider& adRewardProvider, AdCallback AdCall, Qor_WatchAdTypes watchAdType) {
    WatchAdFor(
        dynamic_cast<Object&>(adRewardProvider), watchAdType,
        [&adRewardProvider] { adRewardProvider.GiveAdWatchReward(); }, std::move(AdCall));
}

// The main provider gets the reward action bound to its owner's life. Otherwise the action is
// discarded unrun and `AdCall` hears false; a mediation provider is first told to refuse.
void WatchAdFor(const Object& owner, Qor_WatchAdTypes watchAdType, Action giveReward, AdCallback AdCall) {
    if (Main()) return Main()->rewarded.WatchAdToGetReward(Guard(owner, std::move(giveReward)), AdCall, watchAdType);
    if (const auto mediation = Qor_IronSourceAdsProvider::Instance) mediation->RefuseRewardedAd(watchAdType);
    CallIfSet(AdCall, false);
}

bool IsRewardedVideoAdReady() {
    return Main() && Main()->rewarded.IsRewardedVideoAdReady();
}

void LoadRewardedAd() {
    if (Main()) Main()->rewarded.NewLoadRewardedAd();
}

bool CanShow_InterstitialAd() {
    return Main() && Main()->interstitial.CanShow_InterstitialAd();
}

void LoadInterstialAd(std::string request, AdCallback OnInterstialAdLoadResult) {
    if (!Main()) return CallIfSet(OnInterstialAdLoadResult, false);
    Main()->interstitial.LoadInterstitialAd(std::move(request), std::move(OnInterstialAdLoadResult));
}

void ShowInterstitialAd(Action OnInterstitialAdCloseAction) {
    if (Main()) Main()->interstitial.ShowInterstitialAd(std::move(OnInterstitialAdCloseAction));
}

void ShowBannerAD(BannerAdPoss poss, BannedAdPopupTypes screen) {
    using namespace Qor_GameUtilities;
    // Noted before the checks, so the placement names the last screen that asked, even if it got
    // no banner.
    if (Main()) Main()->banner.BannerPlacement = NameOf(screen);
    if (!Main() || IsPurchasedNoAds() || IsInternetOff()) {
        StartBannerAdStatus = StartAdStatus::Failed;
        return;
    }
    // Set before the provider is called, so whatever that call sets off already finds the banner
    // wanted.
    IsLastStartBannerShowing = true;
    Main()->banner.ShowBannerAd(poss);
}

void HideStartBannerAD() {
    IsLastStartBannerShowing = false;
    if (Main()) Main()->banner.HideFirstBannerAd();
}

std::string GetCurrentBannerAdPopupType() {
    return Main() ? Main()->banner.BannerPlacement : "None";
}

}  // namespace dm::Qor_AdsMaster
