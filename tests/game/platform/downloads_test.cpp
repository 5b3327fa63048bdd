/*
 * Tests the picture and text caches, and the popup that lists other games, against a loopback web
 * server, so real requests, failures and cached files are involved. A test puts pages in a map
 * that the server's handler reads, and the count of requests tells a fetched answer from one kept
 * on disk. The handler runs beside the test, so what both touch is locked or atomic.
 */
#include <gmock/gmock.h>

#include "base/files.hpp"
#include "engine/assets/assets.hpp"
#include "game/core/prefs.hpp"
#include "game/platform/downloads/download_cachers.hpp"
#include "game/platform/layouts.hpp"
#include "game/platform/more_apps/more_apps_panel.hpp"
#include "services/settings.hpp"
#include "support/loopback_server.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using testing::ElementsAre;

class DownloadsTest : public ServicesTest {
protected:
    DownloadsTest() : ServicesTest(std::nullopt) {
        server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            // The wait comes before the lock, as a stalled /slow holding the mutex would block the
            // other pages and Serve.
            if (request.path == "/slow") stalled.wait(true);
            const std::scoped_lock lock(mutex);
            if (!files.contains(request.path)) return void(response.status = 404);
            response.set_content(files[request.path], "application/octet-stream");
        });
    }
    ~DownloadsTest() override {
        // Lets a handler waiting on /slow end before the server goes. The server is declared last
        // and so destroyed first, while the map and mutex its handler uses still exist.
        stalled = false;
        stalled.notify_all();
    }

    void Serve(const std::string& path, std::string body) {
        const std::scoped_lock lock(mutex);
        files[path] = std::move(body);
    }

    Node& StartCaches() {
        Node& caches = Spawn(View("Caches").With<Qor_DownloadImageCacher>().With<Qor_DownloadTextCacher>());
        Run();
        return caches;
    }

    const std::string picture = Assets::Require("pictures/noto/star.png");
    std::mutex mutex;
    std::map<std::string, std::string> files{{"/good", picture}, {"/cut", picture.substr(0, picture.size() / 2)}};
    std::atomic<int> requests = 0;
    std::atomic<bool> stalled = true;
    LoopbackServer server;
};

TEST_F(DownloadsTest, PicturesComeInOrderPastFailuresAndThenFromTheDisk) {
    auto& cacher = *StartCaches().Get<Qor_DownloadImageCacher>();
    std::vector<bool> results;
    const auto ask = [&](const char* path) {
        cacher.OnStartDownloadImage(
            server.Url(path), [&](const auto& result) { results.push_back(result.isLoadSuccessfull); });
    };
    // The cache names a file by the MD5 of its address. This one holds no picture, so /good must
    // still be fetched rather than answered from it.
    ReplaceFile(cacher.GetPath("") / UrlCache::CreateMD5(server.Url("/good")), "damaged");

    cacher.OnStartDownloadImage(
        server.Url("/missing"), [](const auto&) { throw std::runtime_error("careless caller"); });
    for (const char* path : {"/missing", "/cut", "/good", "/good"}) ask(path);
    RunUntil([&] { return results.size() == 4; });
    ExpectError("careless caller");
    EXPECT_THAT(results, ElementsAre(false, false, true, true));
    EXPECT_FALSE(cacher.IsImageCacheAvailableLocally(server.Url("/cut")));

    // No frame runs before the check, so a picture on the disk is answered within the call. The
    // four requests are two for /missing and one each for /cut and /good.
    ask("/good");
    EXPECT_EQ(results.size(), 5u);
    EXPECT_EQ(requests, 4);
}

TEST_F(DownloadsTest, ATextIsCachedButAnErrorPageIsNot) {
    auto& cacher = *StartCaches().Get<Qor_DownloadTextCacher>();
    const auto fetch = [&] {
        Promise<TextLoadProcessResult> result;
        cacher.OnStartDownloadText(server.Url("/menu"), [=](const auto& text) { result.Resolve(text); });
        return Await(result.GetTask());
    };
    // Nothing is served at /menu yet, so this is a 404. Had it been cached, the next fetch would
    // not give soup.
    EXPECT_FALSE(fetch().isLoadSuccessfull);
    Serve("/menu", "soup");
    EXPECT_EQ(fetch().text, "soup");
    Serve("/menu", "salad");
    EXPECT_EQ(fetch().text, "soup");
}

// If the first cache to start wrote the new date under the shared key before the second looked,
// the second would keep its old files.
TEST_F(DownloadsTest, ANewDayEmptiesBothCachesThoughTheyShareOneKey) {
    const auto image = Device::Get().DataDir() / "ImageCache/a", text = Device::Get().DataDir() / "TextCache/a";
    for (const auto& file : {image, text}) ReplaceFile(file, "old");
    SPrefs::SetString("LastCacheClearTime", "not a date");
    StartCaches();
    EXPECT_EQ(ReadFile(image) + ReadFile(text), "oldold");

    SPrefs::SetDate("LastCacheClearTime", clock.UtcNow().AddDays(-1));
    StartCaches();
    EXPECT_EQ(ReadFile(image) + ReadFile(text), "");
}

TEST(UrlCacheTest, NamesAndWeeks) {
    EXPECT_EQ(UrlCache::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // A character outside ASCII is hashed as one question mark, though é takes two bytes in UTF-8.
    EXPECT_EQ(UrlCache::CreateMD5("café"), UrlCache::CreateMD5("caf?"));
    // 3 January 2026 is a Saturday and the 4th a Sunday: a new week starts on Sunday, even after a
    // short first one. ISO weeks would put both days in week 1.
    EXPECT_EQ(TimeUtility::GetWeeekNumber(DateTime::From(2026, 1, 3)), 1);
    EXPECT_EQ(TimeUtility::GetWeeekNumber(DateTime::From(2026, 1, 4)), 2);
}

/// A run whose device has a list of one game of its own to show.
class ListRun final : public DownloadsTest {
public:
    // The body is pure virtual in testing::Test; defining it lets a test build this fixture as a
    // plain object.
    void TestBody() override {}

    /// The texts of the popup once it has shown the list.
    std::vector<std::string> Shown(const std::string& game) {
        Settings::Get().Set("MoreAppsListUrl", server.Url("/list"));
        Serve("/list", ToJson(std::vector{AppData{.id = "1",
                           .package_name = "game",
                           .app_name = game,
                           .app_icon_url = server.Url("/" + game),
                           .section_id = "1.Games"}}));
        Serve("/" + game, picture);
        auto& popup = *canvas.Add(MoreAppsLayout()).Get<Qor_MoreAppsPopup>();
        popup.OnPopupOpen();
        RunUntil([&] {
            return popup._spawnParent->ChildCount() == 1 && popup._spawnParent->Children().front()->IsActiveSelf();
        });
        std::vector<std::string> texts;
        for (const auto& text : popup._spawnParent->GetAllInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    }
};

TEST(MoreAppsRuns, TheNextRunShowsTheListAndIconsOfItsOwnDevice) {
    // The temporary is destroyed at the end of this statement, so the first run is over before the
    // second begins. Anything kept in static state would show up there as Android.
    ListRun().Shown("Android");
    ListRun second;
    EXPECT_THAT(second.Shown("Apple"), ElementsAre("Games", "Apple"));
}

TEST_F(DownloadsTest, TheListOfGamesSurvivesBadAnswersAndBadEntries) {
    Settings::Get().Set("MoreAppsListUrl", server.Url("/list"));
    auto& popup = *canvas.Add(MoreAppsLayout()).Get<Qor_MoreAppsPopup>();
    const auto open = [&] {
        const int before = requests;
        popup.OnPopupOpen();
        // The count rises when the request arrives, before its answer is sent, so the popup is
        // given further time.
        RunUntil([&] { return requests > before; });
        Run(3);
    };
    open();
    Serve("/list", R"([{"id": )");
    open();
    EXPECT_TRUE(popup.Loader->IsActiveSelf());

    const auto game = [&](const char* name, const char* section, const char* icon, const char* package = "game") {
        return AppData{.id = name,
            .package_name = package,
            .app_name = name,
            .app_icon_url = server.Url(icon),
            .section_id = section};
    };
    // Sections go by number, so 2 comes before 10, and the title is what follows the dot, empty
    // for 11. Lost has no section number and Elsewhere no package, so both are left out. A stalled
    // or failed icon holds back neither its game nor its section.
    Serve("/list", ToJson(std::vector{game("Slow", "10.Late", "/slow"), game("Good", "2.Early", "/good"),
                       game("Cut", "2.Early", "/cut"), game("Lost", "x.Nowhere", "/good"),
                       game("Elsewhere", "3.Other", "/good", ""), game("Untitled", "11", "/missing")}));
    open();
    RunUntil([&] {
        return popup._spawnParent->ChildCount() == 3 &&
               std::ranges::all_of(popup._spawnParent->Children(), &Node::IsActiveSelf);
    });

    std::vector<std::string> texts;
    for (const auto& text : popup._spawnParent->GetAllInChildren<Text>()) texts.push_back(text->GetText());
    EXPECT_THAT(texts, ElementsAre("Early", "Good", "Cut", "Late", "Slow", "", "Untitled"));
    EXPECT_THAT(popup._appDataSpriteDict, ElementsAre(testing::Key("Good")));
}

TEST_F(DownloadsTest, AnIdentifierCannotChangeTheStoreAddress) {
    Settings::Get().Set("AndroidAppDetailsAddress", "https://store.test/details");
    EXPECT_EQ(AppData{.package_name = "a.b&x=/#"}.StorePage(), "https://store.test/details?id=a.b%26x%3D%2F%23");
}

}  // namespace
}  // namespace dm
