/*
 * Keeps a rewarded ad loaded, shows it on request and pays the reward once it is earned. A load
 * that cannot start is tried again on a timer, and a closed or failed ad leads to the next load.
 * WatchAdToGetReward stores the caller's reward before showing; OnEarned moves it to owed_, and
 * PayWhenDue hands it out after a short delay. Closing the ad plays no part in the payment.
 */
#include "engine/scene/time.hpp"
#include "game/ads/interstitial_pacing.hpp"
#include "game/ads/provider/ads_provider.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/ui/loader/loader.hpp"

namespace dm {
namespace {

using enum AdResultType;

constexpr float RetryWait = 5, CoolDown = 2, ClickPause = 0.3f, ShortestPayingAd = 4, PayDelay = 0.5f;
constexpr int Passes = 2, Retries = 2;

}  // namespace

RewardedAds::RewardedAds(Qor_AdsProvider& provider)
    : FullScreenFormat(provider, AdType::RewardedVideo, {"VideoAdID", "VideoAdTestID", Qor_AdsMaster::admobRewardIds},
          Qor_AdChecker::RewardedAdStatus) {}

bool RewardedAds::IsRewardedVideoAdReady() const {
    return provider_.IsInitDone() && HasAd();
}

void RewardedAds::NewLoadRewardedAd() {
    if (loading_ || HasAd() || IsShowing()) return;
    if (Qor_InternetConnection::IsInternetOff() || !provider_.IsInitDone() || IsShortOfMemory("Load Rewarded Ad: ")) {
        retry_.Stop();
        // The earlier timer is stopped first, so repeated calls while offline leave one retry
        // waiting, not a growing number.
        retry_ = After(RetryWait, [this] { NewLoadRewardedAd(); });
        return;
    }
    // The two loads may hold each other up; one more try makes sure this one is not lost.
    if (provider_.interstitial.IsLoading()) {
        retry_.Stop();
        // The request below still goes out now. If it is loading or has succeeded when the timer
        // fires, the first check ends that extra call.
        retry_ = After(RetryWait, [this] { NewLoadRewardedAd(); });
    }
    if (unit_.Id().empty()) return;
    Record(AdRequest);
    Request(FullScreenAd::Format::Rewarded);
}

void RewardedAds::OnLoaded() {
    Qor_GameDelegates::Raise_OnRewardedAdLoaded(true);
    Record(AdLoaded);
}

void RewardedAds::OnLoadFailed() {
    Qor_GameDelegates::Raise_OnRewardedAdLoaded(false);
    Record(AdFailedToLoad);
    // The new load starts at once, so loading_ must be false by now, or the first check in
    // NewLoadRewardedAd would drop it.
    if (unit_.Retry(Passes, Retries)) return NewLoadRewardedAd();
    // This timer only forgives the unit; it does not start a load.
    if (unit_.Rotates()) After(CoolDown, [this] { unit_.Forgive(); });
}

void RewardedAds::WatchAdToGetReward(Action giveReward, const AdCallback& AdCall, Qor_WatchAdTypes watchAdType) {
    // A click inside the pause is dropped without a record or a call to AdCall: after one at 10.0
    // s, another at 10.2 s does nothing.
    if (Time::RealNow() < nextClick) return;
    nextClick = Time::RealNow() + ClickPause;
    CurrentWatchAdType = watchAdType;
    Record(AdButtonClick);

    const bool online = !Qor_InternetConnection::IsInternetOff();
    if (online && IsRewardedVideoAdReady() && !provider_.IsShowingAds()) {
        // The reward and the start time are set before Show, because OnEarned reads both.
        _adRewardProvider = std::move(giveReward);
        _timeWhenAdStarted = Time::RealNow();
        Show();
        return CallIfSet(AdCall, IsShowing());
    }
    // A screen that covered itself while it asked is uncovered: no ad is coming.
    if (online && Qor_LoaderController::THIS) Qor_LoaderController::THIS->Off();
    ToastNoAd();
    if (online) Record(ShowFailed);
    CallIfSet(AdCall, false);
    if (online) NewLoadRewardedAd();
}

void RewardedAds::OnOpened() {
    CountInSession("rewarded");
    CountImpression();
    Record(AdShow);
    Qor_GameDelegates::Raise_OnAdHideShow(true);
}

// The receiver is taken now: another ad may start before the delay is over. The reward follows the earning alone,
// so the delay runs on while the ad still covers the game.
void RewardedAds::OnClicked() {
    Qor_DebugFile::DebugNormalMsg("OnAdClicked_RewardededVideo");
}

void RewardedAds::OnEarned() {
    // An earning 3 s after the start pays nothing, one at 4 s does. The empty check stops a second
    // earning of the same ad from paying again.
    if (!_adRewardProvider || Time::RealNow() - _timeWhenAdStarted < ShortestPayingAd) return;
    // A reward still waiting from an earlier ad is paid now, since the next line would overwrite
    // it.
    PayOwed();
    owed_ = std::exchange(_adRewardProvider, {});
    provider_.StartRoutine(PayWhenDue());
}

Routine RewardedAds::PayWhenDue() {
    co_await RealSecondsEvenSuspended(PayDelay);
    PayOwed();
}

void RewardedAds::PayOwed() {
    // owed_ is emptied before the reward runs, so a second routine that wakes later finds nothing
    // to pay.
    if (const Action giveReward = std::exchange(owed_, {})) GiveAdWatchReward(giveReward);
}

void RewardedAds::GiveAdWatchReward(const Action& giveReward) {
    Attempt("", giveReward);
    // While the ad still covers the game the type is kept, because OnClosed passes it on to its
    // listeners.
    if (!IsShowing()) CurrentWatchAdType = Qor_WatchAdTypes::None;
    Qor_LevelCompleteAds::PostponeAfterReward();
    CountReward();
    Qor_GameDelegates::Raise_WatchedAd();
    Record(AdRewardReceived);
}

void RewardedAds::OnClosed() {
    Attempt("", [this] { Qor_GameDelegates::Raise_OnRewardAdDisplay(CurrentWatchAdType); });
    Qor_GameDelegates::Raise_OnAdHideShow(false);
    Record(AdClosed);
    unit_.Forgive();
    NewLoadRewardedAd();
}

void RewardedAds::OnShowFailed(const std::string& error) {
    Qor_DebugFile::DebugNormalMsg("Rewarded ad failed to open full screen content with error " + error);
    Record(ShowFailed);
    NewLoadRewardedAd();
}

}  // namespace dm
