/*
 * Drives a layer with drags and a two-finger pinch, and compares the exact tap test with the wider
 * one for spots.
 */
#include "game/gameplay/play_area/pan_zoom_layer.hpp"

#include "game/gameplay/play_area/touch_hit_util.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

using LayerTest = UiTest;

TEST_F(LayerTest, ALayerPansOnlyOnceItIsPinchedOpenAndStaysInItsBounds) {
    Node& node = Show(View().With<Qor_PanZoomLayer>());
    const Vec2 size = node.Size();
    node.Get<Qor_PanZoomLayer>()->SetPanBoundsRect({-size, {}});
    Drag({0, 0}, {-300, -300});
    EXPECT_EQ(node.AnchoredPosition(), Vec2());

    Press({-100, 0});
    Press({100, 0}, 1);
    // The fingers end three times as far apart, 600 after 200, yet the scale stops at 1.5.
    Slide({100, 0}, {500, 0}, 6, 1);
    Release({500, 0}, 1);
    Release({-100, 0});
    EXPECT_EQ(node.Scale(), Vec2(1.5f));

    // Dragged much further than the half size by which it has grown.
    for (int i = 0; i < 3; ++i) Drag({500, 900}, {-500, -900});
    EXPECT_EQ(node.AnchoredPosition(), -0.5f * size);
}

TEST_F(LayerTest, ASmallSpotIsHitAFingerWide) {
    const Node& spot = Show(View().Size(20).At(100, 0));
    // The spot ends at x = 110, 25 short of the tap.
    EXPECT_FALSE(Qor_TouchHitUtil::IsTapped(canvas, spot, {135, 0}));
    EXPECT_TRUE(Qor_TouchHitUtil::IsTappedSpot(canvas, spot, {135, 0}));
}

}  // namespace
}  // namespace dm
