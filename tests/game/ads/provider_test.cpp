/*
 * Drives the ad provider, its ad units, the consent step and the banner code against a local ad
 * network, with armed faults making loads fail on demand. The provider tests let a provider start,
 * then compare what the network was asked for with what the callers were told. Unit ids, purchases
 * and several ad flags are static or stored state that outlives a single object, so the tests set
 * what they rely on, and the order of those settings and the spawns matters.
 */
#include <gmock/gmock.h>

#include "game/ads/ads_master.hpp"
#include "game/ads/banner_room.hpp"
#include "game/ads/consent.hpp"
#include "game/ads/interstitial_pacing.hpp"
#include "game/ads/provider/ad_unit.hpp"
#include "game/ads/provider/ads_provider.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/economy/offers/offers.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/loader/loader_layout.hpp"
#include "services/ads/local_ad_network.hpp"
#include "services/settings.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using Ads = ServicesTest;

/// The device's network, but one that reports itself started only when the test says so.
class LateStartingNetwork final : public AdNetwork {
public:
    // Keeps a reference only, so the wrapped network must outlive this object.
    explicit LateStartingNetwork(AdNetwork& inner) : inner_(inner) {}

    void SetTestDevices(std::vector<std::string> deviceIds) override { inner_.SetTestDevices(std::move(deviceIds)); }
    // Stays pending until a test resolves `started`; loads asked for in the meantime still go
    // through to the inner network.
    Task<> Initialize() override { return started.GetTask(); }
    Task<std::shared_ptr<FullScreenAd>> Load(FullScreenAd::Format format, std::string unitId) override {
        return inner_.Load(format, std::move(unitId));
    }
    std::shared_ptr<BannerAd> CreateBanner(std::string unitId, Vec2 place) override {
        return inner_.CreateBanner(std::move(unitId), place);
    }
    Task<> OpenInspector() override { return inner_.OpenInspector(); }

    Promise<> started;

private:
    AdNetwork& inner_;
};

class AdsProvider : public ServicesTest {
protected:
    // The cast to a reference throws std::bad_cast if the current network is not the local one.
    // The result refers to the live list, so a before-and-after comparison has to copy the size
    // first.
    const std::vector<std::string>& Requests() { return dynamic_cast<LocalAdNetwork&>(AdNetwork::Get()).Requests(); }

    // Waits for the start to finish and then three more seconds, which gives the loads begun by
    // the start time to settle before a test arms faults or counts requests.
    Qor_AdsProvider& StartedProvider() {
        auto& provider = Spawn<Qor_AdsProvider>();
        provider.MobileAdsInitialize();
        RunUntil([&] { return provider.IsInitDone(); });
        Run(3);
        return provider;
    }
};

TEST_F(AdsProvider, TheFirstLoadsAreAskedForAgainWhenTheNetworkStartsLate) {
    // Fetched before the wrapper is built, so that it names the local network itself, whose
    // request list is read below.
    auto& local = dynamic_cast<LocalAdNetwork&>(AdNetwork::Get());
    LateStartingNetwork late(local);
    auto& provider = Spawn<Qor_AdsProvider>();
    provider.MobileAdsInitialize();
    // Loads made before the network reports its start have to fail; otherwise the app-open ad
    // checked at the end could be ready without the late start having done anything.
    Faults::Get().Arm("ad.load", 100);
    Run(12);
    const size_t before = local.Requests().size();
    // The provider asks even before the network has started. Without this check, the comparison
    // below could pass on a first ask instead of a repeated one.
    ASSERT_GT(before, 0u);
    // Disarmed before the start is reported, so that the loads it sets off can succeed.
    Faults::Get().Arm("ad.load", 0);
    late.started.Resolve();
    Run(12);
    EXPECT_GT(local.Requests().size(), before);
    EXPECT_TRUE(provider.appOpen.IsAppOpenAdReady());
}

TEST_F(AdsProvider, ConsentGivenBeforeASlowStartMadeTheProviderStillStartsTheNetwork) {
    // The test has made no provider at this point, so the request has to be remembered until
    // MakeInstance() can act on it.
    Qor_AdsMaster::MobileAdsInitialize();
    Run(1);
    Qor_AdsMaster::MakeInstance();
    RunUntil([] { return Qor_AdsMaster::IsAdInitDone(); });
    // The first loads wait for the remote values, or for their longest wait.
    Run(12);
    EXPECT_FALSE(Requests().empty());
}

TEST_F(AdsProvider, AnInterstitialLoadIsAnsweredByItsLastTryOnly) {
    auto& provider = StartedProvider();
    std::vector<bool> answers;
    const auto load = [&] {
        provider.interstitial.LoadInterstitialAd("Initial", [&](bool ok) { answers.push_back(ok); });
    };
    // With one failure armed, the first try fails and a retry fetches the ad. The callback has
    // heard of neither by the time the ad is ready.
    Faults::Get().Arm("ad.load");
    load();
    RunUntil([&] { return provider.interstitial.CanShow_InterstitialAd(); });
    EXPECT_TRUE(answers.empty()) << "the retry took the answer over";

    // An ad is already held, so this load is refused on the spot: false arrives before another
    // frame runs.
    load();
    EXPECT_THAT(answers, testing::ElementsAre(false)) << "one is ready";
}

TEST_F(AdsProvider, ARewardedLoadAskedWhileAnInterstitialLoadsTriesOnceMoreLater) {
    auto& provider = StartedProvider();
    Faults::Get().Arm("ad.load", 3, 1);
    // The interstitial is asked for first, because the extra try under test belongs to a rewarded
    // load that finds an interstitial load under way.
    provider.interstitial.LoadInterstitialAd("Initial");
    provider.rewarded.NewLoadRewardedAd();
    Run(2);
    ASSERT_FALSE(provider.rewarded.IsRewardedVideoAdReady()) << "the local retries should be used up";
    // The quick retries have already failed by now, so an ad that becomes ready in these four
    // seconds must come from the one later try.
    Run(4);
    EXPECT_TRUE(provider.rewarded.IsRewardedVideoAdReady());
}

TEST_F(AdsProvider, ARewardedAdThatIsNotReadyUncoversTheGameOnlyWhenOnline) {
    Spawn(LoaderLayout());
    // Armed before the provider starts, so that the loads of its start fail too and no rewarded ad
    // is ready.
    Faults::Get().Arm("ad.load", 100);
    auto& provider = StartedProvider();
    ASSERT_FALSE(provider.rewarded.IsRewardedVideoAdReady());
    for (const bool online : {false, true}) {
        Device::Get().SetOnline(online);
        // Put up again for each pass. Offline, the failed watch leaves the overlay active; online,
        // it takes the overlay down, hence the expected value of !online. The caller is told false
        // once in both cases.
        Qor_LoaderController::THIS->On();
        std::vector<bool> answers;
        provider.rewarded.WatchAdToGetReward(
            [] {}, [&](bool shown) { answers.push_back(shown); }, Qor_WatchAdTypes::DailyQuest);
        EXPECT_THAT(answers, testing::ElementsAre(false)) << online;
        EXPECT_EQ(Qor_LoaderController::THIS->IsActive(), !online) << online;
        Run(1);
    }
}

TEST_F(AdsProvider, AnInterstitialWithNoUnitIdIsNeitherAskedForNorAnswered) {
    Qor_AdsMaster::admobIntertialIds = {""};
    auto& provider = StartedProvider();
    // Counted after the provider's own start, so that only the explicit load below is measured.
    const size_t before = Requests().size();
    bool answered = false;
    provider.interstitial.LoadInterstitialAd("Initial", [&](bool) { answered = true; });
    Run(1);
    EXPECT_FALSE(answered);
    EXPECT_EQ(Requests().size(), before);
    // The id list is static and would otherwise carry over into later tests.
    Qor_AdsMaster::admobIntertialIds.clear();
}

TEST_F(AdsProvider, PacingAsksForNoInterstitialOnceNoAdsIsBought) {
    auto& provider = StartedProvider();
    // Makes an interstitial due, so that the purchase is what decides whether one is asked for.
    Qor_LevelCompleteAds::_Cheat_TimeToShowAd();
    // The bought case has to come first: after the other one an interstitial is already loaded,
    // and its readiness would say nothing about whether pacing had asked.
    for (const int noAds : {1, 0}) {
        Qor_MyDB::SETDATA(Qor_DBKeys::NoAds_PurchasedKey, noAds);
        Spawn<Qor_LevelCompleteAds>();
        Run(2);
        // The purchase is taken back before the check, so that the answer depends on whether an ad
        // was loaded and not on the purchase itself.
        Qor_MyDB::SETDATA(Qor_DBKeys::NoAds_PurchasedKey, 0);
        EXPECT_EQ(provider.interstitial.CanShow_InterstitialAd(), noAds == 0);
    }
}

// No-ads bought elsewhere while an interstitial shows (a restored purchase, say) hides the offer when the ad closes.
TEST_F(AdsProvider, AClosedInterstitialLetsTheNoAdsOfferOpenByItselfAndRefreshesItsButton) {
    StartedProvider();
    Node& button = Spawn(View("NoAds"));
    Spawn(View("Offer").Set<Qor_NoAdsPanelController>([&](auto& offer) { offer.NoAdsBtn = button; }));
    Spawn<Qor_LevelCompleteAds>();
    Qor_LevelCompleteAds::_Cheat_TimeToShowAd();
    RunUntil([] { return Qor_LevelCompleteAds::IsAvailableIntertitialAd(); });
    ASSERT_TRUE(Qor_LevelCompleteAds::TryToShowInterstialShowing());
    // While the interstitial shows, the offer may not open by itself; closing the ad lifts that
    // again.
    EXPECT_FALSE(Qor_NoAdsPanelController::IsAutoOpenActive);

    Qor_MyDB::SETDATA(Qor_DBKeys::NoAds_PurchasedKey, 1);
    // Storing the purchase does not touch the button. It is still active here, so the close is
    // what hides it.
    ASSERT_TRUE(button.IsActiveSelf());
    Choose("Close");
    EXPECT_TRUE(Qor_NoAdsPanelController::IsAutoOpenActive);
    EXPECT_FALSE(button.IsActiveSelf());
    // A controller created after the close has to pick up the changed state in its first frame.
    const auto& later = Spawn<Qor_NoAdsPanelController>();
    Run();
    EXPECT_TRUE(later.isAdShwon);
}

TEST_F(Ads, AFailedConsentStepShowsItsMessageAndIsAskedAgainNextTime) {
    Faults::Get().Arm("consent");
    Node& popup = Spawn(View("Error").Hidden().Children(View("Message").With<Text>()));
    Spawn(View("Consent").Set<Qor_GoogleMobileAdsConsentController>([&](auto& consent) {
        consent._errorPopup = &popup;
        consent._errorText = popup.Child(0).Get<Text>();
    }));
    Run(1);
    EXPECT_TRUE(popup.IsActiveSelf());
    EXPECT_FALSE(popup.Child(0).Get<Text>()->GetText().empty());
    // The key stays unwritten after a failure; once stored, it would mark the form as opened and
    // the step would not be asked for again.
    EXPECT_FALSE(SPrefs::HasKey("ConsentFormOpenOnce"));
}

TEST_F(Ads, FailedLoadsWalkTheRemoteIdsUntilThePassesAreUsedUp) {
    std::vector<std::string> remote;
    // Collects the id of each try, the first included, until Retry() returns false.
    const auto requests = [&](int passes, int retries) {
        AdUnit unit("VideoAdID", "VideoAdTestID", remote);
        std::vector<std::string> ids;
        do ids.push_back(unit.Id() == unit.BuiltInId() ? "built-in" : unit.Id());
        while (unit.Retry(passes, retries));
        return ids;
    };
    // Without remote ids the retries alone count: one first try and two retries, all on the
    // built-in id.
    EXPECT_THAT(requests(2, 2), testing::ElementsAre("built-in", "built-in", "built-in"));
    remote = {"a", "b"};
    EXPECT_THAT(requests(0, 0), testing::ElementsAre("a", "b", "a"));
    // Both counts fit the two ids times one more than the passes, plus a last try: 2 x 1 + 1 = 3
    // above and 2 x 3 + 1 = 7 here.
    EXPECT_EQ(requests(2, 2).size(), 7u);
}

TEST_F(Ads, RemoteIdsAreWalkedEverywhereButOnATestersDevice) {
    const std::vector<std::string> remote = {"a"};
    for (const auto& [options, rotates] : {std::pair{DeviceOptions{.platform = Platform::Editor}, true},
             {DeviceOptions{.tester = true}, false}, {DeviceOptions{}, true}}) {
        // Has to exist before the unit is built, because the unit's ids depend on the platform and
        // the tester flag of the current device.
        Device device({.dataDir = scratch.path / "other", .platform = options.platform, .tester = options.tester});
        const AdUnit unit("VideoAdID", "VideoAdTestID", remote);
        EXPECT_EQ(unit.Rotates(), rotates);
        // The editor and a tester's device both use the test id, yet the editor still rotates, so
        // the two answers are decided separately.
        EXPECT_EQ(unit.BuiltInId() == Setting("VideoAdTestID"), options.platform == Platform::Editor || options.tester);
    }
}

TEST_F(Ads, ADisplayAsksAgainWhenItsBaseOpensAsAPopup) {
    using Qor_GameUtilities::StartAdStatus, Qor_GameUtilities::StartBannerAdStatus;
    int refreshes = 0;
    // The event outlives the test; the subscription ends with it.
    const Object listener;
    Qor_GameDelegates::onBannerAdViewRefresh.Add(listener, [&] { ++refreshes; });
    Qor_AdsMaster::IsLastStartBannerShowing = true;
    StartBannerAdStatus = StartAdStatus::Pending;
    const auto& display = Spawn<Qor_BannerAdDisplay>();
    const int base = display.GetNode().InstanceId();
    EXPECT_EQ(StartBannerAdStatus, StartAdStatus::Pending) << "asked though the banner is meant to show";

    // An id one higher belongs to some other popup and must be ignored. Two events are raised, but
    // only the one carrying the display's own node id counts, giving one refresh.
    Qor_GameDelegates::Raise_OnPopupOpen(base + 1);
    Qor_GameDelegates::Raise_OnPopupOpen(base);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(StartBannerAdStatus, StartAdStatus::Pending);

    // With no network to ask, an ask shows as a failed start banner.
    Qor_AdsMaster::IsLastStartBannerShowing = false;
    Qor_GameDelegates::Raise_OnPopupOpen(base);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(StartBannerAdStatus, StartAdStatus::Failed);
    EXPECT_EQ(display.GetAdPostition(), 1);
}

TEST_F(Ads, AnAreaIsLiftedOnceHoweverOftenTheBannerShows) {
    const auto& area = Spawn<Qor_BannedAdArea>();
    // The false must leave the area alone, the first true lifts it by its margin, and the second
    // true must not lift it again: y ends at one margin, not two.
    for (const bool shown : {false, true, true}) Qor_GameDelegates::Raise_OnBannerAdDisplay(shown);
    EXPECT_EQ(area.GetNode().AnchoredPosition().y, area.margin);
}

}  // namespace
}  // namespace dm
