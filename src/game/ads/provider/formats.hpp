#pragma once

#include "base/date_time.hpp"
#include "game/ads/ads_master.hpp"
#include "game/ads/provider/ad_format.hpp"

namespace dm {

/// Keeps one rewarded ad loaded, and pays whoever asked for it.
class RewardedAds final : public FullScreenFormat {
public:
    explicit RewardedAds(Qor_AdsProvider& provider);

    bool IsRewardedVideoAdReady() const;
    /// Tries again every five seconds while it cannot even ask.
    void NewLoadRewardedAd();
    void WatchAdToGetReward(Action giveReward, const AdCallback& AdCall, Qor_WatchAdTypes watchAdType);
    /// Pays at once a reward that has been earned and is waiting for its moment, as the game quits.
    void PayOwed();

private:
    std::string Placement() const override { return NameOf(CurrentWatchAdType); }
    void OnLoaded() override;
    void OnLoadFailed() override;
    void OnOpened() override;
    void OnEarned() override;
    void OnClicked() override;
    void OnClosed() override;
    void OnShowFailed(const std::string& error) override;
    Routine PayWhenDue();
    void GiveAdWatchReward(const Action& giveReward);

    Qor_WatchAdTypes CurrentWatchAdType = Qor_WatchAdTypes::None;
    /// The screen's reward, while its ad shows and once it has been earned.
    Action _adRewardProvider, owed_;
    double nextClick = 0, _timeWhenAdStarted = 0;
    RoutineHandle retry_;
};

/// Loads an interstitial when the pacing asks, and keeps it until it is shown.
class InterstitialAds final : public FullScreenFormat {
public:
    explicit InterstitialAds(Qor_AdsProvider& provider);

    bool CanShow_InterstitialAd() const;
    /// Not answered when there is no unit id, nor when a retry of its own takes over.
    void LoadInterstitialAd(std::string placement, AdCallback LoadedCallback = {});
    /// `onClose` runs when an interstitial closes: this one, or the next one shown when none is ready.
    void ShowInterstitialAd(Action onClose);
    /// The placement that retries report, until the next load names one.
    void ResetPlacement() { CurrentInterstitialAdType = "Initial"; }

private:
    std::string Placement() const override { return CurrentInterstitialAdType; }
    void OnLoaded() override;
    void OnLoadFailed() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnShowFailed(const std::string& error) override;
    bool ValidateIntestialAdLoad();
    void ReloadIntertitialAd() { LoadInterstitialAd(CurrentInterstitialAdType); }
    void ReloadLater();

    std::string CurrentInterstitialAdType = "Initial";
    AdCallback OnInterstialAdLoadResult;
    Action OnInterstitialAdCloseAction;
    RoutineHandle retry_;
};

/// Keeps one app-open ad loaded, for up to four hours.
class AppOpenAds final : public FullScreenFormat {
public:
    explicit AppOpenAds(Qor_AdsProvider& provider);

    bool IsAppOpenAdReady() const;
    /// The outcome goes to `StartAppOpenAdStatus`.
    void LoadAppOpenAd();
    /// `onOver` always runs: after the ad, or at once when there is none to show.
    void ShowAppOpenAd(Action onOver = {});

private:
    std::string Placement() const override { return "Initial"; }
    void OnLoaded() override;
    void OnLoadFailed() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnShowFailed(const std::string& error) override;

    Action AppOpenCloseCallback;
    DateTime _expireTime;
};

/// The one banner: loaded hidden, shown on request, and loaded again once it has failed or is an hour old.
class BannerAds final : public AdFormat {
public:
    explicit BannerAds(Qor_AdsProvider& provider);

    std::string BannerPlacement = "Initial";

    void LoadStartBannerAd();
    void ShowBannerAd(BannerAdPoss poss);
    void HideFirstBannerAd();
    bool IsOnScreen() const { return _CurrentBannerViewIsShowing; }

    /// Online, not switched off, and no-ads has not been bought.
    static bool IsAllowed();

private:
    bool IsFresh() const;
    void ShowAdaptiveBannerAd();
    void OnBannerStartAdLoaded();
    void BannerStartAdLoadFailed();

    std::shared_ptr<BannerAd> _adaptiveBannerView;
    BannerAdPoss LastAdaptiveBannerAdPoss = BannerAdPoss::Bottom;
    /// None unless the last load succeeded.
    std::optional<DateTime> _adaptiveBannerAdExpireTime;
    /// Whether a screen wants it, and whether it is there.
    bool _isAdaptiveBannerAdShowen = false, _CurrentBannerViewIsShowing = false;
};

}  // namespace dm
