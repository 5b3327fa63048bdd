/*
 * Simulated fingers press, tap, flick and drag over nodes shown on the canvas, and the tests check
 * which button, toggle, slider or dropdown answers. Clicks are tallied in the fixture's two
 * counters, which start at zero for each test, since gtest builds a fresh fixture every time.
 * Where two buttons overlap or compete, each gets its own counter, so a click that lands on the
 * wrong one shows up.
 */
#include "engine/input/pointer_router.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/slider.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

class PointerTest : public UiTest {
protected:
    int clicks = 0, otherClicks = 0;
};

TEST_F(PointerTest, TapsWithinOneFrameStillShowEveryPhase) {
    Show(Counter(clicks));
    Input& input = Input::Get();
    // Both taps are queued before a frame runs, so four events wait at once. The loop below must
    // then see them one phase per frame, or a quick tap would be lost between frames.
    for (int tap = 0; tap < 2; ++tap) {
        input.Press(0, OnScreen({}));
        input.Release(0, OnScreen({}));
    }
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        RunFrames();
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].phase, phase);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, AClickClimbsToTheNearestButtonOfTheFrontmostHit) {
    // The left box has no button of its own, so its tap climbs to the outer one. The middle tap
    // stops at the inner button and does not reach the outer as well.
    Node& outer = Show(Counter(clicks, 800).Children(Box(100, 100).At(-300, 0), Counter(otherClicks)));
    Show(Box(100, 100).At(300, 0));

    Tap({-300, 0});
    Tap({0, 0});
    Tap({300, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(PointerRouter::PressTargetAt(OnScreen({-300, 0})), &outer);
    // The box shown last lies over the outer button but is not its child, so the climb from it
    // finds no button, and the hit does not fall through.
    EXPECT_FALSE(PointerRouter::PressTargetAt(OnScreen({300, 0})));
}

TEST_F(PointerTest, AWanderingPressClicksOnlyIfItEndsWhereItBegan) {
    Show(Counter(clicks, 600));
    // The button reaches 300 to either side, so this press wanders 400 and still ends on it. Of
    // the next two, one ends outside and the other begins there.
    Flick({-200, 0}, {200, 0});
    EXPECT_EQ(clicks, 1);
    Flick({0, 0}, {500, 0});
    Flick({500, 0}, {0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AMutedButtonStillShieldsWhatIsBehind) {
    Show(Counter(otherClicks, 600));
    Node& node = Show(Counter(clicks).With<CanvasGroup>());
    node.Get<Button>()->SetInteractable(false);
    Tap({});
    node.Get<Button>()->SetInteractable(true);
    node.Get<CanvasGroup>()->interactable = false;
    Tap({});
    // The sum catches both failures at once: a muted button that clicks, and a tap that leaks to
    // the button behind.
    EXPECT_EQ(clicks + otherClicks, 0);

    node.Get<CanvasGroup>()->blocksRaycasts = false;
    Tap({});
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(PointerTest, ASecondFingerCountsOnlyWithMultiTouch) {
    Show(Counter(clicks));
    // The count carries over between the rounds: 0 after the first, in which the resting finger
    // keeps the tap from counting, then 1.
    for (const bool enabled : {false, true}) {
        Input::Get().multiTouchEnabled = enabled;
        Press({400, 400}, 1);
        Tap({});
        Release({400, 400}, 1);
        EXPECT_EQ(clicks, enabled ? 1 : 0);
    }
}

TEST_F(PointerTest, AHandlerMayThrowOrDestroyItsNode) {
    Node& faulty = Show(Counter(clicks).At(300, 0));
    faulty.Get<Button>()->onClick.Add(canvas, [] { throw std::runtime_error("burnt"); });
    Tap({300, 0});
    ExpectError("burnt");

    Node& doomed = Show(Counter(otherClicks));
    // The node goes at the press, so the release finds no button left to click.
    doomed.Get<Button>()->onPressedChanged.Add(canvas, [&] { doomed.DestroyNow(); });
    Tap({});
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(PointerTest, APressThatEndsWhileSuspendedNeitherClicksNorSticks) {
    bool pressed = false;
    Show(Counter(clicks)).Get<Button>()->onPressedChanged.Add(canvas, [&](bool now) { pressed = now; });
    Show(Counter(otherClicks).At(300, 0));
    Press({});
    engine.Suspend();
    Release({});
    engine.Resume();
    RunFrames();
    // The button must hear that its press is over although the release came during the suspension.
    // The tap that follows shows that the lost press does not hold up the next one.
    EXPECT_FALSE(pressed);

    Tap({300, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(PointerTest, AToggleFlipsAndASliderFollowsTheFinger) {
    std::vector<bool> flips;
    Toggle& toggle = *Show(Box(100, 100).At(0, 400).With<Toggle>()).Get<Toggle>();
    toggle.onValueChanged.Add(canvas, [&](bool on) { flips.push_back(on); });
    Tap({0, 400});
    Tap({0, 400});
    toggle.SetOnWithoutNotify(true);
    // The two taps are recorded, the silent change is not.
    EXPECT_EQ(flips, (std::vector{true, false}));

    Slider& slider = *Show(Box(400, 100).With<Slider>()).Get<Slider>();
    // The slider spans -200 to 200, so a tap at -100 is 100 of 400 along, or 0.25. The drag then
    // leaves it sideways and downwards, and the value stops at 1.
    Tap({-100, 0});
    EXPECT_NEAR(slider.Value(), 0.25f, 0.01f);
    Drag({0, 0}, {500, -200});
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(PointerTest, ADropdownClosesOnAChoiceOrOnATapElsewhere) {
    View view = Box(300, 100);
    // The dropdown is added before its children are built, so that Into can fill its caption, list
    // and rows. The last two are the same node.
    Dropdown& dropdown = view.Add<Dropdown>();
    dropdown.options = {"Soup", "Stew"};
    dropdown.makeRow = [](const std::string&) { return Box(300, 100).With<Button>(); };
    Show(view.Children(View().With<Text>().Into(dropdown.caption), View()
                                                                       .At(0, -150)
                                                                       .With<LayoutGroup>(LayoutGroup::Settings{})
                                                                       .Hidden()
                                                                       .Into(dropdown.list)
                                                                       .Into(dropdown.rows)));
    dropdown.onValueChanged.Add(canvas, [&] { ++clicks; });

    Tap({});
    // Two rows of 100 centred on -150 span -50 to -250, which puts the middle of the second,
    // "Stew", at -200.
    Tap({0, -200});
    EXPECT_EQ(dropdown.caption->GetText(), "Stew");
    EXPECT_FALSE(dropdown.list->IsActiveSelf());

    Tap({});
    ASSERT_TRUE(dropdown.list->IsActiveSelf());
    Tap({400, 400});
    EXPECT_FALSE(dropdown.list->IsActiveSelf());
    // The one change is the choice of "Stew"; closing by a tap elsewhere announces nothing.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace dm
