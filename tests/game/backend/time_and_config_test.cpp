/*
 * Checks that the game's time and its remote values hold up when the device date is wrong, the
 * network is away or the stored data is unreadable. Time can come from the cloud, from the Date
 * header of a web address or from the last fetch saved in preferences. Documents, settings and the
 * current device are put in place before Start(), because the backend reads them as it comes up.
 */
#include "backend_test.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/ads/interstitial_pacing.hpp"
#include "game/backend/config/remote_config_manager.hpp"
#include "game/backend/time/server_time.hpp"
#include "services/settings.hpp"
#include "support/hostile_cloud.hpp"
#include "support/loopback_server.hpp"

namespace dm {
namespace {

class TrustedTime : public BackendTest {
protected:
    static Qor_ServerTimeCheckController& Controller() { return *Qor_ServerTimeCheckController::instance; }
    // Measured against the clock's true time, not the device date, which a test may have shifted.
    double SecondsOff() const { return (Qor_GameUtilities::Now() - clock.TrueUtcNow()).TotalSeconds(); }
};

TEST_F(TrustedTime, ComesFromTheCloudAtOnceAndOutlastsAnOfflineRestart) {
    // Left uncorrected, three days would show as 259,200 seconds off, against an allowance of one.
    clock.ShiftDeviceDate(TimeSpan::FromDays(3));
    // Within the frames of the two start scenes, before the loading screen first asks for it, and with no other part
    // of the game to start the cloud.
    Start(4 * FrameTime);
    EXPECT_TRUE(Controller().IsCheckedServerTime());
    EXPECT_NEAR(SecondsOff(), 0, 1);

    Device::Get().SetOnline(false);
    // No fetch completes in this run, yet the time is right to the second, so the saved time has
    // to be carried forward by the five hours and not reused as it stood.
    clock.Advance(TimeSpan::FromHours(5));
    Start();
    EXPECT_FALSE(Controller().IsServerTimeFatchComplete());
    EXPECT_NEAR(SecondsOff(), 0, 1);

    // The largest signed 64-bit number is no usable time, so the saved value is dropped and the
    // game falls back to the clock's UtcNow().
    SPrefs::SetString(Qor_DBKeys::LastFetchedServerUtcTicks, "9223372036854775807");
    Start();
    EXPECT_EQ(Qor_GameUtilities::Now(), clock.UtcNow());
}

TEST_F(TrustedTime, TakesTheFirstAddressWithADateAndNoFailureUndoesThat) {
    LoopbackServer server;
    server.Get("/undated", [](const auto&, auto&) {});
    server.Get(
        "/dated", [](const auto&, auto& response) { response.set_header("Date", "Tue, 03 Mar 2026 08:00:00 GMT"); });
    // The server has no handler for the first address, and the second sets no date, so neither may
    // end the search before the dated one is reached.
    Settings::Get().Set("TimeUrl1", server.Url("/missing"));
    Settings::Get().Set("TimeUrl2", server.Url("/undated"));
    Settings::Get().Set("TimeUrl4", server.Url("/dated"));
    Start();
    RunUntil([] { return Controller().IsServerTimeFatchComplete(); });
    EXPECT_EQ(Qor_GameUtilities::Now().ToString("dd HH:mm"), "03 08:00");

    // A later fetch that fails must not take back the time already checked.
    Faults::Get().Arm("web", 9);
    Controller().FetchServerTimeFromGoogle();
    Run(1);
    EXPECT_TRUE(Controller().IsCheckedServerTime());
}

using RemoteValues = BackendTest;

TEST_F(RemoteValues, AnUnreadableOneChangesNothingElse) {
    // The 12.9 is cut to 12, not rounded. The reward ids keep the order in which they are written,
    // z before a, so the keys must not be sorted. The banner ids nest 300,000 arrays, which has to
    // end in a logged error and not in an exhausted stack.
    Doc({"RemoteConfig", "Values"})
        .Set({{"banner_ad", "no"}, {"interstitial_on_popup", "maybe"}, {"interstitial_gap", 90}, {"app_open_ad", "no"},
            {"video_balloon_time", 12.9}, {"adidflowenable", true}, {"intertitialid", "[1]"},
            {"rewardid", R"({"z": "first", "a": "second"})"},
            {"bannerid", R"({"a": )" + std::string(300'000, '[') + std::string(300'000, ']') + "}"}});
    Start();
    ExpectError("interstitial_on_popup");
    ExpectError("intertitialid");
    ExpectError("bannerid");
    EXPECT_TRUE(Qor_FirebaseRemoteConfigManager::IsInitlized);
    EXPECT_TRUE(Qor_AdsMaster::CanShowBannerAd);
    EXPECT_FALSE(Qor_AdsMaster::CanShowAppOpenAd);
    EXPECT_EQ(Qor_LevelCompleteAds::ShowInterstialAfter_Seconds, 90);
    EXPECT_EQ(Qor_GameUtilities::VideoBalloonTime, 12);
    EXPECT_THAT(Qor_AdsMaster::admobRewardIds, testing::ElementsAre("first", "second"));
}

TEST_F(RemoteValues, ATestersDeviceTakesTheValuesMadeForTestersAndNoOthers) {
    Doc({"RemoteConfig", "Values"}).Set({{"banner_ad", false}, {"app_open_ad_Test", false}});
    // Gives the write time to finish before another device takes over the same data directory.
    Run(0.1f);
    const Device tester({.dataDir = scratch.path, .platform = Platform::Android, .tester = true});
    Start();
    // The plain banner_ad is false but does not apply to a tester, while app_open_ad_Test does.
    EXPECT_TRUE(Qor_AdsMaster::CanShowBannerAd);
    EXPECT_FALSE(Qor_AdsMaster::CanShowAppOpenAd);
}

TEST_F(RemoteValues, ADocumentNestedTooDeepIsPassedOverAndTheGameStartsOnItsDefaults) {
    Doc({"RemoteConfig", "Values"}).Set({{"interstitial_gap", 90}});
    Run(0.1f);
    for (const char* collection : {"RemoteConfig", "TestTime"})
        PlantRow(scratch.path / "cloud.db", collection,
            {collection[0] == 'R' ? "Values" : "TimeStore", NestedDocument(50'000)});
    Start();
    ExpectError("RemoteConfig/Values is passed over");
    ExpectError("TestTime/TimeStore is passed over");
    EXPECT_TRUE(Qor_FirebaseRemoteConfigManager::IsInitlized);
    // A value of 90 would mean that the readable document stored at first was still in use.
    EXPECT_NE(Qor_LevelCompleteAds::ShowInterstialAfter_Seconds, 90);
    EXPECT_TRUE(Qor_ServerTimeCheckController::instance->IsServerTimeFatchComplete());
}

}  // namespace
}  // namespace dm
