/*
 * Runs one banner view from hidden load to display. ShowBannerAd records that a screen wants the
 * banner, then shows a fresh one or starts a load; when the load finishes, OnBannerStartAdLoaded
 * shows it if it is still wanted. HideFirstBannerAd withdraws the wish but keeps the view, so a
 * fresh banner can return without another load. Failed loads walk the remote ids and then rest on
 * the built-in one.
 */
#include "base/format.hpp"
#include "engine/view.hpp"
#include "game/ads/provider/ads_provider.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"

namespace dm {
namespace {

using enum AdResultType;
using namespace Qor_GameUtilities;

constexpr auto Button = "BannerStartAd";
constexpr float CoolDown = 120;
constexpr int Passes = 2;

Vec2 GetAdPosition(BannerAdPoss poss) {
    using namespace Place;
    // Indexed by the value of BannerAdPoss, so the order must follow that enum. Value 2 gives
    // Bottom; 9 and above, or a negative value turned huge by the cast, gives BottomLeft.
    constexpr Vec2 Places[] = {Center, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, Center};
    const auto index = static_cast<size_t>(poss);
    return index < std::size(Places) ? Places[index] : BottomLeft;
}

}  // namespace

BannerAds::BannerAds(Qor_AdsProvider& provider)
    : AdFormat(
          provider, AdType::Banner, {"AdapativeBannerAdID", "AdeptiveBannerAdTestID", Qor_AdsMaster::admobBannerIds}) {}

bool BannerAds::IsAllowed() {
    return !IsInternetOff() && Qor_AdsMaster::CanShowBannerAd && !IsPurchasedNoAds();
}
bool BannerAds::IsFresh() const {
    return _adaptiveBannerAdExpireTime && Now() < *_adaptiveBannerAdExpireTime;
}

void BannerAds::ShowBannerAd(BannerAdPoss poss) {
    if (!IsAllowed() ||
        IsShortOfMemory(Format("Load BannerAndLoadIfNeededAd Ad: {0} , {1}", NameOf(poss), BannerPlacement)))
        return;
    // Set before the checks below, so that a load already under way shows its banner when it
    // arrives.
    _isAdaptiveBannerAdShowen = true;
    if (_CurrentBannerViewIsShowing) return;
    LastAdaptiveBannerAdPoss = poss;
    IsFresh() ? ShowAdaptiveBannerAd() : LoadStartBannerAd();
}

// Nothing is asked of the network before the player has been asked for consent.
void BannerAds::LoadStartBannerAd() {
    // A banner on screen also blocks the load, even past its hour, since a load replaces the view.
    if (!provider_.IsStarted() || !IsAllowed() || IsFresh() || loading_ || _CurrentBannerViewIsShowing ||
        unit_.Id().empty())
        return;
    loading_ = true;
    Qor_AdChecker::BannerAdStatus = AdStatus::Requested;
    _adaptiveBannerView = AdNetwork::Get().CreateBanner(unit_.Id(), GetAdPosition(LastAdaptiveBannerAdPoss));
    BannerAd& view = *_adaptiveBannerView;
    view.loaded.Add(*this, &BannerAds::OnBannerStartAdLoaded);
    view.failedToLoad.Add(*this, &BannerAds::BannerStartAdLoadFailed);
    view.clicked.Add(*this, [this] { AddByteBrewEvent(AdClick, BannerPlacement); });
    view.paid.Add(*this, [this] { AddByteBrewEvent(AdPaid, BannerPlacement); });
    // Hidden before loading, so the banner appears only through ShowAdaptiveBannerAd.
    view.Hide();
    view.Load();
}

void BannerAds::OnBannerStartAdLoaded() {
    loading_ = false;
    unit_.Reset();
    _adaptiveBannerAdExpireTime = Now() + TimeSpan::FromHours(1);
    Qor_AdChecker::BannerAdStatus = AdStatus::LoadSuccess;
    StartBannerAdStatus = StartAdStatus::Loaded;
    AddByteBrewEvent(AdLoaded, Button);
    if (_isAdaptiveBannerAdShowen && IsAllowed()) ShowAdaptiveBannerAd();
    Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
}

void BannerAds::BannerStartAdLoadFailed() {
    loading_ = false;
    // With no expiry time the banner is not fresh, so the next request loads rather than shows.
    _adaptiveBannerAdExpireTime.reset();
    Qor_AdChecker::BannerAdStatus = AdStatus::LoadFailed;
    StartBannerAdStatus = StartAdStatus::Failed;
    AddByteBrewEvent(AdFailedToLoad, Button);
    // With two remote ids, three full passes and one more request fail before this gives up, seven
    // loads in all; with none, the first failure is enough.
    if (unit_.Retry(Passes, 0)) return LoadStartBannerAd();
    // For the next 120 s a load uses the built-in id; after that the remote ids start again from
    // the first.
    unit_.Rest();
    After(CoolDown, [this] { unit_.Reset(); });
}

void BannerAds::ShowAdaptiveBannerAd() {
    _CurrentBannerViewIsShowing = true;
    Qor_AdChecker::BannerAdVisiblity = AdStatus::Show;
    // The wanted place may have changed since the view was created.
    _adaptiveBannerView->SetPosition(GetAdPosition(LastAdaptiveBannerAdPoss));
    _adaptiveBannerView->Show();
    CountInSession("banner");
    AddByteBrewEvent(AdShow, Button);
    Qor_GameDelegates::Raise_OnBannerAdDisplay(true);
    Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
}

void BannerAds::HideFirstBannerAd() {
    // Cleared even when nothing is on screen, so a load still running will not bring the banner up
    // later.
    _isAdaptiveBannerAdShowen = false;
    if (!std::exchange(_CurrentBannerViewIsShowing, false)) return;
    Qor_AdChecker::BannerAdVisiblity = AdStatus::Hide;
    _adaptiveBannerView->Hide();
    Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
}

}  // namespace dm
