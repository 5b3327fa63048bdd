/*
 * Loads an interstitial for a named placement, reports whether that worked, and shows it when
 * asked. Each load passes ValidateIntestialAdLoad, which puts off a load that comes too early or
 * offline. Failures retry at once for a while and then after a cool-down; a failed show schedules
 * a reload, but a normal close does not.
 */
#include "game/ads/interstitial_pacing.hpp"
#include "game/ads/provider/ads_provider.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"

namespace dm {
namespace {

using enum AdResultType;
using Qor_GameUtilities::IsPurchasedNoAds;

constexpr float CoolDown = 300;
constexpr int Passes = 2, Retries = 3;

}  // namespace

InterstitialAds::InterstitialAds(Qor_AdsProvider& provider)
    : FullScreenFormat(provider, AdType::Interstitial,
          {"IntertitialAdID", "IntertitialAdTestID", Qor_AdsMaster::admobIntertialIds},
          Qor_AdChecker::InterstitialAdStatus) {}

bool InterstitialAds::CanShow_InterstitialAd() const {
    return provider_.IsInitDone() && HasAd() && !IsPurchasedNoAds();
}

bool InterstitialAds::ValidateIntestialAdLoad() {
    if (!Qor_InternetConnection::IsInternetOff() && provider_.IsInitDone())
        return !HasAd() && !IsPurchasedNoAds() && !loading_ && !IsShowing();
    // Offline or before the network is up, the load is tried again later under the last accepted
    // placement, as the refused one is not stored.
    ReloadLater();
    return false;
}

void InterstitialAds::ReloadLater() {
    // Stopping the old timer keeps one delayed reload pending, however many loads are refused
    // meanwhile.
    retry_.Stop();
    retry_ = After(Qor_LevelCompleteAds::LoadInterstialBefore_Seconds, [this] { ReloadIntertitialAd(); });
}

void InterstitialAds::LoadInterstitialAd(std::string placement, AdCallback LoadedCallback) {
    // False means that no load was started, which is also the answer when an ad is already held.
    if (!ValidateIntestialAdLoad()) return CallIfSet(LoadedCallback, false);
    CurrentInterstitialAdType = std::move(placement);
    if (IsShortOfMemory("Load Intertitial Ad: " + CurrentInterstitialAdType)) return CallIfSet(LoadedCallback, false);
    // With no id there is nothing to ask for, and nothing will come of it to answer.
    if (unit_.Id().empty()) return;
    OnInterstialAdLoadResult = std::move(LoadedCallback);
    Record(AdRequest);
    Request(FullScreenAd::Format::Interstitial);
}

void InterstitialAds::OnLoaded() {
    Record(AdLoaded);
    CallIfSet(std::exchange(OnInterstialAdLoadResult, {}), true);
}

// A retry that gets as far as asking takes over the kept callback, so the caller hears only how the last try went.
void InterstitialAds::OnLoadFailed() {
    Record(AdFailedToLoad);
    // Without remote ids, the first load and three retries fail before the 300 s cool-down. With
    // them, it takes three passes over the list and one more request.
    if (unit_.Retry(Passes, Retries)) {
        ReloadIntertitialAd();
    } else {
        After(CoolDown, [this] {
            unit_.Forgive();
            ReloadIntertitialAd();
        });
    }
    CallIfSet(std::exchange(OnInterstialAdLoadResult, {}), false);
}

void InterstitialAds::ShowInterstitialAd(Action onClose) {
    // While another ad is up, the call is dropped and onClose is not kept.
    if (provider_.IsShowingAds()) return;
    OnInterstitialAdCloseAction = std::move(onClose);
    if (!CanShow_InterstitialAd()) return Record(AdFailedShow);
    Show();
}

void InterstitialAds::OnOpened() {
    Record(AdShow);
    CountImpression();
    Qor_GameDelegates::Raise_OnAdHideShow(true);
}

void InterstitialAds::OnClosed() {
    CountInSession("interstitial");
    // Listeners hear that the ad is gone before the caller's close action runs.
    Qor_GameDelegates::Raise_OnAdHideShow(false);
    Record(AdClosed);
    CallIfSet(std::exchange(OnInterstitialAdCloseAction, {}));
}

void InterstitialAds::OnShowFailed(const std::string& error) {
    Qor_DebugFile::DebugNormalMsg("interstitial ad failed to open full screen content with error " + error);
    Record(AdFailedShow);
    // The failed ad has already been dropped, so a new one must be loaded.
    ReloadLater();
}

}  // namespace dm
