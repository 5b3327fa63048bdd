/*
 * Runs the area download code against a local HTTP server whose files each test chooses, covering
 * the bundle cache, the areas still to fetch, version updates and the marks on the area tabs. The
 * fixture points the AssetServer setting at that server, so a test calls Serve first and then asks
 * a manager for the bundle. The server's callback and the test share one file map, which both
 * reach under the same mutex.
 */
#include <mutex>

#include "engine/ui/scroll_view.hpp"
#include "game/core/my_db.hpp"
#include "game/home/areas/area_list.hpp"
#include "game/home/areas/area_updates.hpp"
#include "game/home/areas/areas_layout.hpp"
#include "game/home/areas/bundle_manager.hpp"
#include "services/device/device.hpp"
#include "services/settings.hpp"
#include "support/loopback_server.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

class AreaBundlesTest : public ServicesTest {
protected:
    AreaBundlesTest() : ServicesTest(std::nullopt) {
        // The pattern's capture is the file name, so /android/character4 looks up character4. A
        // name that was never served gets an entry through operator[], and the reply is then a
        // success without bytes, not a 404.
        server.Get("/android/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex);
            ++requests;
            response.set_content(files[request.matches[1]], "application/octet-stream");
        });
        Settings::Get().Set("AssetServer", server.Url("/"));
    }

    void Serve(const std::string& name, std::string bytes) {
        const std::scoped_lock lock(mutex);
        files[name] = std::move(bytes);
    }

    std::mutex mutex;
    std::map<std::string, std::string> files;
    // Atomic because a test reads it without the mutex that the callback holds while counting.
    std::atomic<int> requests = 0;
    // Declared last, the server is destroyed first, while the mutex, map and counter its callback
    // uses still exist.
    LoopbackServer server;
};

TEST_F(AreaBundlesTest, ABundleIsCachedAndABrokenDownloadNeverReplacesIt) {
    constexpr auto Kind = DownloadStringType::CharacterArea;
    // An asset name that climbs two folders. It must remain a mere key within the bundle, so the
    // loop below expects no file called escaped under the scratch folder.
    constexpr auto Escaping = "../../escaped";
    auto& bundles = canvas.Add<Qor_MyAssetBundleManager>();
    const auto chef = [&] {
        auto bundle = Await(bundles.GetAssetBundle(4, Kind));
        return bundle ? bundle->assets[Escaping] : "none";
    };
    const std::string first = AssetBundle{{{Escaping, "first"}}}.ToBytes(),
                      second = AssetBundle{{{Escaping, "second"}}}.ToBytes();

    Serve("character4", first);
    EXPECT_EQ(chef(), "first");
    EXPECT_EQ(chef(), "first");
    // Two calls but one request: the second was answered from the cache.
    EXPECT_EQ(requests, 1);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path))
        EXPECT_NE(entry.path().filename(), "escaped");

    // One byte short, the file arrives but does not make a bundle. Removing the cached version is
    // what forces the new download, and its failure gives no bundle instead of quietly handing out
    // the old one.
    Serve("character4", second.substr(0, second.size() - 1));
    bundles.RemoveVersionCached(4, Kind);
    EXPECT_EQ(chef(), "none");
    EXPECT_FALSE(bundles.IsEpisodeDownloadRunning("character4"));
    // The server still holds the cut file, so getting the first text again after this call shows
    // that the failed download left the cached bytes in place.
    bundles.DeleteUpdateAreadata();
    EXPECT_EQ(chef(), "first");

    Serve("character4", second);
    bundles.RemoveVersionCached(4, Kind);
    EXPECT_EQ(chef(), "second");
}

TEST_F(AreaBundlesTest, OnlyAreasPastTheShippedOnesAreDownloadedAndEachIsPendingUntilItIs) {
    constexpr auto Kind = DownloadStringType::CharacterArea;
    auto& bundles = canvas.Add<Qor_MyAssetBundleManager>();
    EXPECT_TRUE(bundles.IsCharacterInLocal(1) && bundles.IsAreaLocallyCached(1, Kind));
    EXPECT_FALSE(bundles.IsCharacterDownloadableArea(1));
    // The upper bound is inclusive: area 5 is available and area 6 is not.
    EXPECT_TRUE(bundles.IsCharacterDownloadableArea(2) && bundles.IsCharacterAreaAvailableInAssetBundle(5));
    EXPECT_FALSE(bundles.IsCharacterAreaAvailableInAssetBundle(6));
    EXPECT_FALSE(bundles.IsAreaLocallyCached(2, Kind));
    // Areas 0 and 1 ship; 2 to 4 of the server's 5 are still to come.
    EXPECT_EQ(bundles.GetTotalPendingDownloadsAreaCount(), 3);

    Serve("character2", AssetBundle{{{"chef", "2"}}}.ToBytes());
    ASSERT_TRUE(Await(bundles.GetAssetBundle(2, Kind)));
    EXPECT_TRUE(bundles.IsAreaLocallyCached(2, Kind));
    EXPECT_EQ(bundles.GetTotalPendingDownloadsAreaCount(), 2);

    // The character info has a cached state of its own, which is still false after area 2 has been
    // fetched.
    EXPECT_FALSE(bundles.IsCharacterInfoLocallyCached());
    Serve("characterinfo", AssetBundle{{{"info", "1"}}}.ToBytes());
    ASSERT_TRUE(Await(bundles.GetCharacterInfoAssetBundle()));
    EXPECT_TRUE(bundles.IsCharacterInfoLocallyCached());
}

TEST_F(AreaBundlesTest, ANewerVersionOnTheServerIsAnUpdateUntilItIsDownloaded) {
    // Each pair is an area number and its version. The server has area 4 at 2 against the game's 1
    // and area 5 at 1 on both sides, so area 4 alone is an update.
    const Qor_AreaCurrentGameVersion shipped{{{4, 1}, {5, 1}}}, online{{{4, 2}, {5, 1}}};
    Serve("buildareaversion", AssetBundle{{{"Area Update Info Online", ToJson(online)}}}.ToBytes());
    auto& updates = canvas.Add<Qor_AreaUpdateManager>();
    updates.areaGameVersion = shipped;

    // The manager fetches the server's list while frames run, so the test waits for area 4's
    // version 2 to arrive before asking about updates.
    RunUntil([&] { return updates.LatestServerVersion(4) == 2; });
    EXPECT_TRUE(updates.IsAreaUpdateAvalible(4));
    EXPECT_FALSE(updates.IsAreaUpdateAvalible(5));
    Qor_AreaUpdateManager::NewAreaDownloaded(4);
    EXPECT_FALSE(updates.IsAreaUpdateAvalible(4));
    // Recording the download stores the server's version for area 4, raising it from 1 to 2, and
    // leaves area 5 as it was.
    EXPECT_EQ(SPrefs::GetString("currentAreaVersion"),
        R"({"storedData":[{"areaNumber":4,"versionInfo":2},{"areaNumber":5,"versionInfo":1}]})");
}

TEST_F(AreaBundlesTest, AnAreaTabOffersItsDownloadAndItsDownloadAgainByItsState) {
    const Qor_AreaCurrentGameVersion shipped{{{4, 1}, {5, 1}}}, online{{{4, 2}, {5, 1}}};
    Serve("buildareaversion", AssetBundle{{{"Area Update Info Online", ToJson(online)}}}.ToBytes());
    Serve("character4", AssetBundle{{{"chef", "4"}}}.ToBytes());
    auto& bundles = canvas.Add<Qor_MyAssetBundleManager>();
    auto& updates = canvas.Add<Qor_AreaUpdateManager>();
    updates.areaGameVersion = shipped;
    RunUntil([&] { return updates.LatestServerVersion(4) == 2; });

    // Each area has 25 levels, and area n begins at 25n - 24: area 2 at 26, area 4 at 76, area 5
    // at 101.
    std::vector<Qor_AreaInfo> areas;
    for (int area = 1; area <= 8; ++area)
        areas.push_back({.AreaID = area, .firstLevel = 25 * area - 24, .levelCount = 25});
    Node& feature = canvas.Add(View("Areas").Hidden());
    auto& handler = feature.Add<Qor_AreaTabHandler>();
    feature.Add(AreaListScreen(handler, areas));
    feature.SetActive(true);
    struct Look {
        bool lock, download, again, badge;
    };
    // Areas count from 1 and tabs from 0. SetupProgress runs on each look, so the marks follow the
    // level, connection and cache of that moment.
    const auto look = [&](int area) {
        Qor_AreaTabController& tab = *handler.tabs[area - 1];
        tab.SetupProgress();
        return Look{tab.LockedObj->IsActiveSelf() && tab.lockIcon->IsActiveSelf(), tab.DownloaderObj->IsActiveSelf(),
            tab.redownloadAreaBtn->IsActiveSelf(), tab.canUpdateAreaInfo->IsActiveSelf()};
    };
    // A field left out of want is false, so each call also checks that the other marks are off.
    const auto expect = [&](int area, Look want, const char* when) {
        const Look got = look(area);
        EXPECT_EQ(got.lock, want.lock) << area << " " << when;
        EXPECT_EQ(got.download, want.download) << area << " " << when;
        EXPECT_EQ(got.again, want.again) << area << " " << when;
        EXPECT_EQ(got.badge, want.badge) << area << " " << when;
    };

    // Level 30 lies in area 2, which makes area 5 one ahead of the player.
    SPrefs::SetInt(Qor_DBKeys::Level, 30);
    expect(5, {.lock = true}, "ahead, online");
    Device::Get().SetOnline(false);
    expect(5, {.download = true}, "ahead, offline");
    Device::Get().SetOnline(true);

    // Level 80 lies in area 4, from 76 to 100, so that tab can now pass through its download
    // states.
    SPrefs::SetInt(Qor_DBKeys::Level, 80);
    expect(4, {.download = true}, "current, not there");
    ASSERT_TRUE(Await(bundles.GetAssetBundle(4, DownloadStringType::CharacterArea)));
    expect(4, {.again = true, .badge = true}, "current, there, issued again");
    Qor_AreaUpdateManager::NewAreaDownloaded(4);
    expect(4, {.again = true}, "current, there, up to date");
    expect(2, {}, "behind");

    // A scroll button's move eases in over a second, and stops at the current area on its way.
    handler.OpenCloseAreaTab(true);
    Run(1);
    ScrollView& list = *handler.scrollRect;
    list.JumpTo(0);
    handler.BottomButtonClicked();
    Run(0.5f);
    // Halfway through its second the move has covered less than a fifth of the distance, where a
    // steady speed would have covered half.
    const float early = list.Offset();
    Run(0.55f);
    const float current = list.Offset();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.2f * current);
    ASSERT_LT(current, list.MaxOffset());
    // The order matters, as each press starts where the last one ended: on from the current area
    // to the end, back to the current area, then to the top.
    for (const auto& [press, goal] : std::initializer_list<std::pair<void (Qor_AreaTabHandler::*)(), float>>{
             {&Qor_AreaTabHandler::BottomButtonClicked, list.MaxOffset()},
             {&Qor_AreaTabHandler::TopButtonClicked, current}, {&Qor_AreaTabHandler::TopButtonClicked, 0.f}}) {
        (handler.*press)();
        Run(1.05f);
        EXPECT_FLOAT_EQ(list.Offset(), goal);
    }
}

}  // namespace
}  // namespace dm
