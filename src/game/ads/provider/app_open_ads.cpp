/*
 * Keeps an app-open ad ready and shows it on request, reporting load results through
 * StartAppOpenAdStatus. A closed ad leads straight to the next load, while a failed show does not.
 * The caller's callback is held in AppOpenCloseCallback while the ad is up.
 */
#include "game/ads/provider/ads_provider.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"

namespace dm {
namespace {

using enum AdResultType;
using namespace Qor_GameUtilities;

constexpr auto Button = "AppOpenStart";
constexpr float CoolDown = 2;
constexpr int HoursFresh = 4;

}  // namespace

AppOpenAds::AppOpenAds(Qor_AdsProvider& provider)
    : FullScreenFormat(provider, AdType::AppOpen, {"AppOpenAdID", "AppOpenAdTestID", Qor_AdsMaster::admobAppOpenIds},
          Qor_AdChecker::AppOpenAdStatus) {}

bool AppOpenAds::IsAppOpenAdReady() const {
    return HasAd() && Now() < _expireTime;
}

void AppOpenAds::LoadAppOpenAd() {
    // Being blocked counts as a failed load, so code watching the status is not left waiting. An
    // ad that is already fresh or loading leaves the status as it was.
    if (IsShortOfMemory("Load NewLoadAppOpenAd Ad: ") || IsInternetOff() || !Qor_AdsMaster::CanShowAppOpenAd ||
        provider_.IsShowingAds() || IsPurchasedNoAds()) {
        StartAppOpenAdStatus = StartAdStatus::Failed;
        return;
    }
    if (!IsAppOpenAdReady() && !loading_) Request(FullScreenAd::Format::AppOpen);
}

void AppOpenAds::OnLoaded() {
    StartAppOpenAdStatus = StartAdStatus::Loaded;
    _expireTime = Now() + TimeSpan::FromHours(HoursFresh);
    AddByteBrewEvent(AdLoaded, Button);
}

void AppOpenAds::OnLoadFailed() {
    StartAppOpenAdStatus = StartAdStatus::Failed;
    // With no remote ids this gives up at once. With two, it asks for the second, then the first
    // once more, and then stops.
    if (unit_.Retry(0, 0)) return LoadAppOpenAd();
    // The cool-down only clears the failure count; the next load has to be asked for elsewhere.
    After(CoolDown, [this] { unit_.Forgive(); });
}

void AppOpenAds::ShowAppOpenAd(Action onOver) {
    if (provider_.IsShowingAds() || !IsAppOpenAdReady()) return CallIfSet(onOver);
    AppOpenCloseCallback = std::move(onOver);
    Show();
}

void AppOpenAds::OnOpened() {
    CountInSession("appopen");
    AddByteBrewEvent(AdShow, Button);
    Qor_GameDelegates::Raise_OnAppOpenAdDisplay(true);
}

void AppOpenAds::OnClosed() {
    // The callback is emptied before it runs, so it cannot run twice for one ad.
    CallIfSet(std::exchange(AppOpenCloseCallback, {}));
    LoadAppOpenAd();
}

void AppOpenAds::OnShowFailed(const std::string&) {
    StartAppOpenAdStatus = StartAdStatus::Failed;
    AddByteBrewEvent(AdFailedToLoad, Button);
    CallIfSet(std::exchange(AppOpenCloseCallback, {}));
}

}  // namespace dm
