/*
 * Margin components keep part of the screen free for a banner, and the tests read the anchors,
 * scales and canvas references that they set. Whether a banner counts as showing is held in static
 * state, which the tests set directly before a refresh, and which the fixture puts back
 * afterwards. The room is 7% of the screen's height, so the expected anchors are 0.07 at the
 * bottom or 0.93 at the top.
 */
#include "game/ads/banner_room.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "services/device/device.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using Qor_GameUtilities::StartAdStatus, Qor_GameUtilities::StartBannerAdStatus;

class BannerRoom : public ServicesTest {
protected:
    // The expected fractions and canvas sizes are worked out for this window.
    BannerRoom() { Screen::SetWindowSize({1080, 1920}); }
    /// The banner's state is the process's: a banner left showing would take the next test's room.
    ~BannerRoom() override {
        Screen::SetSafeArea({});
        StartBannerAdStatus = StartAdStatus::Pending;
        Qor_AdsMaster::IsLastStartBannerShowing = false;
    }

    /// As the facade leaves it once the start banner has loaded and shows.
    static void BannerShows() {
        StartBannerAdStatus = StartAdStatus::Loaded;
        Qor_AdsMaster::IsLastStartBannerShowing = true;
    }

    static std::pair<Vec2, Vec2> Anchors(const Node& rect) { return {rect.AnchorMin(), rect.AnchorMax()}; }
};

TEST_F(BannerRoom, TheBannersSideIsKeptFreeAndOnlyThenIsTheScaleApplied) {
    struct Case {
        BannerAdPoss poss;
        Vec2 min, max, scale;
    };
    // A banner in the centre takes no room at either edge, so there the scale stays 1 although
    // scaleObject asks for 0.9.
    for (const auto& [poss, min, max, scale] : {Case{BannerAdPoss::Bottom, {0, 0.07f}, {1, 1}, Vec2(0.9f)},
             Case{BannerAdPoss::Top, {0, 0}, {1, 0.93f}, Vec2(0.9f)},
             Case{BannerAdPoss::Center, {0, 0}, {1, 1}, Vec2(1)}}) {
        BannerShows();
        auto& margin = Spawn<Qor_BannerAdMarginSpace>();
        margin.bannerAdPoss = poss;
        margin.scaleObject = Vec2(0.9f);
        margin.Refresh();
        const auto [atMin, atMax] = Anchors(margin.GetNode());
        EXPECT_NEAR(atMin.y, min.y, 1e-6f) << NameOf(poss);
        EXPECT_NEAR(atMax.y, max.y, 1e-6f) << NameOf(poss);
        EXPECT_EQ(atMin.x, min.x);
        EXPECT_EQ(atMax.x, max.x);
        EXPECT_EQ(margin.GetNode().Scale(), scale) << NameOf(poss);
        EXPECT_EQ(Vec2(margin.ScreenWidth, margin.ScreenHeight), Vec2(1080, 1920));
    }
}

TEST_F(BannerRoom, ABannerThatMayNoLongerShowIsTakenAwayAndTheRoomGivenBack) {
    // Each change withdraws the banner in a different way: the purchase, the general permission,
    // or the state of loading.
    const std::function<void()> noLongerAllowed[] = {
        [] { Qor_MyDB::SETDATA(Qor_DBKeys::NoAds_PurchasedKey, 1); },
        [] { Qor_AdsMaster::CanShowBannerAd = false; },
        [] { StartBannerAdStatus = StartAdStatus::Pending; },
    };
    for (const auto& change : noLongerAllowed) {
        BannerShows();
        auto& margin = Spawn<Qor_BannerAdMarginSpace>();
        margin.scaleObject = Vec2(0.9f);
        // The room is already made when the component is spawned, without a call to Refresh.
        EXPECT_NEAR(margin.GetNode().AnchorMin().y, 0.07f, 1e-6f);

        change();
        // The change alone tells nobody. The margin acts on this event, hiding the banner and
        // giving back both the anchors and the scale.
        Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
        EXPECT_FALSE(Qor_AdsMaster::IsLastStartBannerShowing);
        EXPECT_EQ(Anchors(margin.GetNode()), std::pair(Vec2(0), Vec2(1)));
        EXPECT_EQ(margin.GetNode().Scale(), Vec2(1));
        // Both settings outlast the round, so they are put back, or the next margin would find its
        // banner forbidden from the start. BannerShows restores the third.
        Qor_MyDB::SETDATA(Qor_DBKeys::NoAds_PurchasedKey, 0);
        Qor_AdsMaster::CanShowBannerAd = true;
    }
}

TEST_F(BannerRoom, OnIosTheSafeAreaIsTakenDownToTheScreensEdge) {
    // The rectangle is given by its two corners, so 100 at the bottom and 120 at the top lie
    // outside it.
    Screen::SetSafeArea(Rect{{0, 100}, {1080, 1800}});
    auto& margin = Spawn<Qor_BannerAdMarginSpace>();
    margin.IsSafeArea = true;
    margin.Refresh();
    EXPECT_NEAR(margin.GetNode().AnchorMin().y, 100.f / 1920, 1e-6f);
    EXPECT_NEAR(margin.GetNode().AnchorMax().y, 1800.f / 1920, 1e-6f);

    Device ios({.dataDir = scratch.path / "ios", .platform = Platform::iOS});
    BannerShows();
    margin.Refresh();
    // The banner's 0.07 counts from the screen's edge and replaces the safe area's 100 / 1920,
    // about 0.052, instead of adding to it. The top still keeps to the safe area.
    EXPECT_NEAR(margin.GetNode().AnchorMin().y, 0.07f, 1e-6f);
    EXPECT_NEAR(margin.GetNode().AnchorMax().y, 1800.f / 1920, 1e-6f);
}

TEST_F(BannerRoom, AnchorsBeyondTheScreenAreAppliedOnlyWhenAsked) {
    Screen::SetSafeArea(Rect{{0, 100}, {1080, 1800}});
    auto& margin = Spawn<Qor_BannerAdMarginSpace>();
    margin.IsSafeArea = true;
    Node& inside = Spawn(View("Inside"));
    margin.registeredTransforms.emplace_back(&inside);
    // A safe area larger than the screen can only come from a device that reports it wrongly.
    Screen::SetSafeArea(Rect{{0, -100}, {1080, 1800}});
    margin.Refresh();
    // The lower anchor would be below 0, so the registered node is left with the anchors it had.
    EXPECT_EQ(Anchors(inside), std::pair(Vec2(0.5f), Vec2(0.5f)));

    // With this set the same area is applied as it is, beyond the screen or not.
    margin.ReverseMargin = true;
    margin.Refresh();
    EXPECT_EQ(Anchors(inside).second.y, 1800.f / 1920);
}

TEST_F(BannerRoom, ADisplayBelowGivesThePositionAndTheScaleToItsCanvas) {
    BannerShows();
    Node& root = Spawn(View("Screen").Stretch().With<Canvas>().Children(View("Room")));
    Node& room = root.Child(0);
    auto& display = room.Add<Qor_BannerAdDisplay>();
    display.bannerAdType = BannerAdPoss::Top;
    auto& margin = room.Add<Qor_BannerAdMarginSpace>();
    // The side now comes from the display on the same node: the display says Top, and the room is
    // made there. The scale goes to the root canvas instead of the node, which keeps 1.
    margin.isCheckBannerAdDisplay = margin.IsCanvasScaler = true;
    margin.Refresh();
    EXPECT_NEAR(room.AnchorMax().y, 0.93f, 1e-6f);
    const Vec2 reference = root.Get<Canvas>()->reference;
    // Both sides of the reference grow by 1.15, from 1080 and 1920.
    EXPECT_NEAR(reference.x, 1242, 1e-3f);
    EXPECT_NEAR(reference.y, 2208, 1e-3f);
    EXPECT_EQ(room.Scale(), Vec2(1));

    RunFrames();
    EXPECT_NEAR(root.Size().x, 1242, 0.01f) << "a larger reference draws the screen smaller";
    EXPECT_EQ(Qor_BannerAdMarginSpace::GetCanvasScaler(1, 1), Canvas::Reference);
}

TEST_F(BannerRoom, RootCanvasesAreKeptClearAsTheyComeButTheSystemsOwn) {
    BannerShows();
    // One canvas exists before the keeper and one comes after it, so both ways of being found are
    // covered.
    Node& early = Spawn(View("Early").Stretch().With<Canvas>());
    Spawn(View("Keeper").Set<Qor_BannerAdMarginSpace>([](auto& keeper) { keeper.registersRootCanvases = true; }));
    Node& late = Spawn(View("Late").Stretch().With<Canvas>().Children(View("Nested").Stretch().With<Canvas>()));
    Node& system = Spawn(View("System").Stretch().With<Canvas>(Sorting{SortingLayer::System, 0}));
    RunFrames();
    for (const Node* kept : {&early, &late}) EXPECT_NEAR(kept->AnchorMin().y, 0.07f, 1e-6f) << kept->name;
    // The nested canvas lies inside a root that already makes room, and a second margin would
    // count it twice.
    EXPECT_EQ(late.Child(0).AnchorMin(), Vec2(0));
    EXPECT_EQ(system.AnchorMin(), Vec2(0));
    // A root stands above the banner, as wide as keeps the reference's height.
    const Rect view = Camera::ViewRect();
    // The lower edge is the centre less half the scaled height, and must stand 7% up the camera's
    // view.
    EXPECT_NEAR(late.Position().y - late.Size().y * late.Scale().y / 2, view.min.y + 0.07f * view.Height(), 1e-3f);
    // The root has 93% of the height but keeps 1920 units in it, so each unit is drawn smaller and
    // the full width takes 1080 / 0.93, about 1161 of them.
    EXPECT_NEAR(late.Size().x, 1080 / 0.93f, 0.01f);
    EXPECT_NEAR(late.Size().y, 1920, 0.01f);

    // Hiding comes first, since the refresh reads the state as it then stands.
    Qor_AdsMaster::HideStartBannerAD();
    Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
    for (const Node* kept : {&early, &late}) EXPECT_EQ(kept->AnchorMin(), Vec2(0)) << kept->name;
}

TEST_F(BannerRoom, AWorldObjectIsPlacedForAGameWithOrWithoutAds) {
    // No banner is shown in either round; the purchase alone decides between the two positions,
    // and between a scale of 0.8 and full size.
    for (const int noAds : {0, 1}) {
        Qor_MyDB::SETDATA(Qor_DBKeys::NoAds_PurchasedKey, noAds);
        Node& board = Spawn(View("Board"));
        auto& place = Spawn<Qor_BannerWorldObjectMarginSpace>();
        place.transformObject = &board;
        place.showBannerPos = {0, 40};
        place.hideBannerPos = {0, -10};
        RunFrames();
        EXPECT_EQ(board.LocalPosition(), noAds ? Vec2(0, -10) : Vec2(0, 40));
        EXPECT_EQ(board.Scale(), noAds ? Vec2(1) : Vec2(0.8f));
    }
}

}  // namespace
}  // namespace dm
