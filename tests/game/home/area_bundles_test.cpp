#include <mutex>

#include "game/home/areas/area_updates.hpp"
#include "game/home/areas/bundle_manager.hpp"
#include "services/settings.hpp"
#include "support/loopback_server.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

class AreaBundlesTest : public ServicesTest {
protected:
    AreaBundlesTest() : ServicesTest(std::nullopt) {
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
    std::atomic<int> requests = 0;
    LoopbackServer server;
};

TEST_F(AreaBundlesTest, ABundleIsCachedAndABrokenDownloadNeverReplacesIt) {
    constexpr auto Kind = DownloadStringType::CharacterArea;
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
    EXPECT_EQ(requests, 1);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path))
        EXPECT_NE(entry.path().filename(), "escaped");

    Serve("character4", second.substr(0, second.size() - 1));
    bundles.RemoveVersionCached(4, Kind);
    EXPECT_EQ(chef(), "none");
    EXPECT_FALSE(bundles.IsEpisodeDownloadRunning("character4"));
    bundles.DeleteUpdateAreadata();
    EXPECT_EQ(chef(), "first");

    Serve("character4", second);
    bundles.RemoveVersionCached(4, Kind);
    EXPECT_EQ(chef(), "second");
}

TEST_F(AreaBundlesTest, ANewerVersionOnTheServerIsAnUpdateUntilItIsDownloaded) {
    const Qor_AreaCurrentGameVersion shipped{{{4, 1}, {5, 1}}}, online{{{4, 2}, {5, 1}}};
    Serve("buildareaversion", AssetBundle{{{"Area Update Info Online", ToJson(online)}}}.ToBytes());
    auto& updates = canvas.Add<Qor_AreaUpdateManager>();
    updates.areaGameVersion = shipped;

    RunUntil([&] { return updates.LatestServerVersion(4) == 2; });
    EXPECT_TRUE(updates.IsAreaUpdateAvalible(4));
    EXPECT_FALSE(updates.IsAreaUpdateAvalible(5));
    Qor_AreaUpdateManager::NewAreaDownloaded(4);
    EXPECT_FALSE(updates.IsAreaUpdateAvalible(4));
}

}  // namespace
}  // namespace dm
