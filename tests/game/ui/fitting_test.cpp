/*
 * Checks the components that adapt a layout to the screen, to a tablet or to a slider's value, by
 * reading anchors, sizes and scales after frames have run. Whether the device counts as a tablet
 * is a static flag shared by all tests in the process, so a test that sets it has to put it back
 * to false at its end. The slider tests work in shares of the bar's width.
 */
#include "engine/render/screen.hpp"
#include "engine/ui/slider.hpp"
#include "game/ui/fitting/followers.hpp"
#include "game/ui/fitting/screen_fit.hpp"
#include "game/ui/kit/kit.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

using FittingTest = UiTest;

TEST_F(FittingTest, ASafeAreaKeepsClearOfATypicalNotchAtFirstAndTakesTheDevicesOwnOnRefresh) {
    Screen::SetWindowSize({1080, 1920});
    Node& panel = Spawn(View("Panel").With<Qor_SafeArea>());
    // These anchors are deliberately unlike the expected ones, so that the component must
    // overwrite them on both axes.
    panel.SetAnchors({0.4f, 0.4f}, {0.6f, 0.6f});
    RunFrames();
    EXPECT_NEAR(panel.AnchorMin().x, 0.0310f, 1e-4f);
    EXPECT_NEAR(panel.AnchorMax().x, 0.9690f, 1e-4f);
    EXPECT_EQ(panel.AnchorMin().y, 0);
    EXPECT_EQ(panel.AnchorMax().y, 1);

    panel.Get<Qor_SafeArea>()->Refresh();
    // The refreshed area reaches 25 units past either side of the 1080-wide window, from -25 to
    // 1105, so the anchors may lie outside 0 to 1.
    EXPECT_FLOAT_EQ(panel.AnchorMin().x, -25.f / 1080);
    EXPECT_FLOAT_EQ(panel.AnchorMax().x, 1105.f / 1080);
}

TEST_F(FittingTest, TabletScalesApplyOnlyOnATabletAndATakenShareAddsUp) {
    Node& shrinking = Spawn(View("Shrinking"));
    Node& replaced = Spawn(View("Replaced"));
    auto& sizes = Spawn<Qor_ChangeSizeForTablet>();
    // The flag chooses between taking a share off the scale and replacing it. The third entry has
    // no node and must be passed over.
    sizes.allItemToScale = {{shrinking, true, {0.1f, 0.1f}}, {replaced, false, {0.5f, 0.7f}}, {{}, true, {1, 1}}};
    sizes.waitbeforeExecuting = 0.5f;

    // One second outlasts the wait of 0.5, so the scale of 1 shows that a phone is left alone
    // rather than that the time has not come.
    RunSeconds(1);
    EXPECT_EQ(shrinking.Scale(), Vec2(1));

    Qor_CameraStaticValues::IsIpad = true;
    sizes.SetSize();
    EXPECT_NEAR(shrinking.Scale().x, 0.9f, 1e-6f);
    EXPECT_EQ(replaced.Scale(), Vec2(0.5f, 0.7f));
    // A second call takes the share again: y goes from 1 to 0.9 and then to 0.8. A replaced scale
    // would not build up like this.
    sizes.SetSize();
    EXPECT_NEAR(shrinking.Scale().y, 0.8f, 1e-6f);
    Qor_CameraStaticValues::IsIpad = false;
}

TEST_F(FittingTest, TabletScalesWaitTheirDelayAfterTheStartOrComeAtOnceWhenEnabled) {
    Qor_CameraStaticValues::IsIpad = true;
    for (const bool onEnable : {false, true}) {
        Node& item = Spawn(View("Item"));
        Node& holder = Spawn(View("Holder"));
        // The holder is switched off while its fields are filled in, since enabling it is what may
        // apply the scales at once.
        holder.SetActive(false);
        auto& sizes = holder.Add<Qor_ChangeSizeForTablet>();
        sizes.allItemToScale = {{item, true, {0.25f, 0.25f}}};
        sizes.callOnEnable = onEnable;
        holder.SetActive(true);
        EXPECT_EQ(item.Scale().x, onEnable ? 0.75f : 1);
        RunSeconds(0.9f);
        EXPECT_EQ(item.Scale().x, onEnable ? 0.75f : 1);
        RunSeconds(0.2f);
        // With callOnEnable the scales are applied twice, on enabling and after the delay: 1,
        // 0.75, 0.5. Without it only the delayed pass comes, between 0.9 and 1.1 seconds.
        EXPECT_EQ(item.Scale().x, onEnable ? 0.5f : 0.75f);
    }
    Qor_CameraStaticValues::IsIpad = false;
}

TEST_F(FittingTest, ATabletShortensItsListAndShrinksItsPanelAndAPhoneKeepsThem) {
    for (const bool tablet : {false, true}) {
        Qor_CameraStaticValues::IsIpad = tablet;
        Node& list = canvas.Add(View("List").Size(700, 1200));
        Node& panel = canvas.Add(View("Panel").With<Qor_ResizeHeight>());
        panel.Get<Qor_ResizeHeight>()->itemHolders = list;
        // A panel with no list assigned must get through the frame without an error.
        canvas.Add(View("Lone").With<Qor_ResizeHeight>());
        RunFrames();
        EXPECT_EQ(list.Size(), tablet ? Vec2(700, 600) : Vec2(700, 1200));
        EXPECT_EQ(panel.Scale(), Vec2(tablet ? 0.85f : 1));
    }
    Qor_CameraStaticValues::IsIpad = false;
}

// A value of 2.5 out of 10 puts the border at 0.25. The plain fill spans 0 to 0.25 and the
// inverted one 0.25 to 1, while the vertical anchors of 0.2 and 0.8 are kept.
TEST_F(FittingTest, AFillSpansUpToTheSlidersShareOrFromThereOn) {
    Slider& slider = Spawn<Slider>();
    slider.maxValue = 10;
    slider.SetValue(2.5f);
    for (const bool invert : {false, true}) {
        Node& fill = Spawn(View("Fill"));
        fill.SetAnchors({0.3f, 0.2f}, {0.3f, 0.8f});
        auto& follower = fill.Add<Qor_SizeDeltaFollower>();
        follower.targetSlider = slider;
        follower.isInvert = invert;
        RunFrames();
        EXPECT_EQ(fill.AnchorMin(), Vec2(invert ? 0.25f : 0, 0.2f));
        EXPECT_EQ(fill.AnchorMax(), Vec2(invert ? 1 : 0.25f, 0.8f));
    }
}

TEST_F(FittingTest, TheKitsSliderFillFollowsAFingerAlongTheBar) {
    Node& bar = Show(kit::SliderBar(400));
    const Node& fill = *bar.Find("Fill");
    // Gives the filled share of the bar, and checks at each call that the fill still starts at the
    // bar's left edge.
    const auto filled = [&fill] {
        const Rect area = fill.Parent()->WorldRect(), shown = fill.WorldRect();
        EXPECT_EQ(shown.min.x, area.min.x);
        return (shown.max.x - area.min.x) / area.Width();
    };
    EXPECT_EQ(filled(), 0);

    // The bar is 400 wide and centred, so it runs from -200 to 200: a press at 100 is 300 / 400 =
    // 0.75 along it, and -100 is 0.25.
    Press({100, 0});
    EXPECT_NEAR(bar.Get<Slider>()->Value(), 0.75f, 0.01f);
    EXPECT_NEAR(filled(), 0.75f, 0.01f);
    Slide({100, 0}, {-100, 0});
    Release({-100, 0});
    EXPECT_NEAR(filled(), 0.25f, 0.01f);
}

}  // namespace
}  // namespace dm
