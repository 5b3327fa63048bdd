/*
 * Shows app-open ads at two moments: while the game starts, and when the player returns after
 * pressing home. The first component waits for the starting ad and holds a flag until that is
 * over; the second reads the flag and stays quiet meanwhile. Both show the ad through the same
 * provider.
 */
#include "game/ads/app_open.hpp"

#include "engine/scene/time.hpp"
#include "game/ads/provider/ads_provider.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/ui/loader/loader.hpp"
#include "services/device/device.hpp"

namespace dm {

using namespace Qor_GameUtilities;

Routine Qor_AppOpenShowOnStart::GameStartAppOpenLoad() {
    const double start = Time::RealNow();
    // Worked out anew at each look, so a purchase, a lost connection or the time limit ends the
    // wait early. It is asked once more before showing.
    const auto isWanted = [=] {
        return CanShowAppOpenStartAd && Time::RealNow() - start <= StartAdsWaitTime && !IsPurchasedNoAds() &&
               !IsInternetOff();
    };
    constexpr float LookEvery = 0.5f;
    while (isWanted() && StartAppOpenAdStatus == StartAdStatus::Pending) co_await Seconds(LookEvery);

    // Runs after the ad or, if none is to be shown, at once, to release the loading screen.
    const Action AfterLoadingComplete = Guard(*this, [this] { waitForAppOpen = false; });
    const auto provider = Qor_AdsProvider::Instance;
    provider&& isWanted() ? provider -> appOpen.ShowAppOpenAd(AfterLoadingComplete) : AfterLoadingComplete();
}

void Qor_AppOpenAdShow::Start() {
    if (Device::Get().IsEditor()) return;
    Device::Get().homePressed.Add(*this, [this] {
        Qor_DebugFile::DebugErrorMsg("|==============>| onHomePressed AppOpen Ad: |<================|");
        canShowAd = true;
    });
}

void Qor_AppOpenAdShow::OnApplicationPause(bool paused) {
    // Only a return counts, and it uses up the home press even if the checks below then refuse the
    // ad. A return without a home press does nothing.
    if (paused || !std::exchange(canShowAd, false)) return;
    const bool allowed =
        !IsInternetOff() && Qor_AdsMaster::CanShowAppOpenAd && !IsPurchasedNoAds() && !PurchaseProcessOn();
    const bool busy = Qor_AdsMaster::IsShowingAds() || pending_ || Qor_AppOpenShowOnStart::CanWaitLoadingScreen();
    // The finished start also means that the main provider exists, which `WaitAndShowAppOpen`
    // relies on.
    if (allowed && !busy && Qor_AdsMaster::IsAdInitDone()) pending_ = StartRoutine(WaitAndShowAppOpen());
}

// Game time stands still behind the loader, or the wait would come off a level's clock.
Routine Qor_AppOpenAdShow::WaitAndShowAppOpen() {
    constexpr int MostSecondsWaited = 20;
    Qor_DebugFile::DebugNormalMsg("|=>| AppOpen Ad: show app open ad!!!");
    AppOpenAds& ads = Qor_AdsProvider::Instance->appOpen;
    const float timeScale = Time::Scale();
    Time::SetScale(0);
    // One second longer than the longest wait, so `Off` below ends the loader before its own time
    // runs out.
    Qor_LoaderController::THIS->OnForSomeTime(MostSecondsWaited + 1);
    ads.LoadAppOpenAd();
    int waited = 0;
    do {
        // Real seconds, since game time is stopped. At least one passes; if the ad is still
        // loading after the twentieth, `waited` reaches 20 and the loop ends.
        co_await RealSeconds(1);
    } while (ads.IsLoading() && ++waited < MostSecondsWaited);

    Qor_LoaderController::THIS->Off();
    // A scale that something else has set during the wait is kept.
    if (Time::Scale() == 0) Time::SetScale(timeScale);
    ads.ShowAppOpenAd();
}

}  // namespace dm
