/*
 * Drives the small interface components through simulated frames and input, and checks what they
 * leave on nodes, sprites, texts and cameras. A typical test shows a view, runs a stretch of
 * seconds or frames, and reads the state just before and just after the moment something should
 * happen. Later tests press, slide and release at points of the screen, or type into the keyboard.
 * Some components are reached through static instances, so the layout that holds them has to be
 * spawned before they are used.
 */
#include "base/clock.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/audio_controller.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/install.hpp"
#include "game/ui/controls/booster_slot.hpp"
#include "game/ui/controls/flourishes.hpp"
#include "game/ui/controls/keyboard.hpp"
#include "game/ui/controls/sprite_buttons.hpp"
#include "game/ui/controls/tap_sound.hpp"
#include "game/ui/controls/touch_detectors.hpp"
#include "game/ui/controls/variation_tabs.hpp"
#include "game/ui/effects/motions.hpp"
#include "game/ui/effects/relays.hpp"
#include "game/ui/effects/reveals.hpp"
#include "game/ui/effects/shines.hpp"
#include "game/ui/effects/text_effects.hpp"
#include "game/ui/fitting/camera_fit.hpp"
#include "game/ui/fitting/layout_refresher.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/layouts.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/loader/loader_layout.hpp"
#include "game/ui/popups/curve_popup.hpp"
#include "services/device/device.hpp"
#include "services/store/key_value_store.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using ComponentsTest = UiTest;

TEST_F(ComponentsTest, APopInEndsAfterItsLastObjectAndAtOnceWithNone) {
    auto& pop = Spawn<Qor_ObjectsPopInUIAnimation>();
    Show(View().Children(Repeat(3, [&](int) { return View().Into(pop.objectLists); })));
    int ends = 0;
    pop.OnPlayObjectsPopInAnimation(pop.objectLists, [&] { ++ends; });
    // Half a second in, the first object has grown past its full size while the third has not
    // begun, which shows both the overshoot and the stagger.
    RunSeconds(0.5f);
    EXPECT_GT(pop.objectLists[0]->Scale().x, 1);
    EXPECT_EQ(pop.objectLists[2]->Scale().x, 0);
    // The two waits bracket the end: nothing at 1.35 seconds, the callback by 1.45.
    RunSeconds(0.85f);
    EXPECT_EQ(ends, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(pop.objectLists[2]->Scale().x, 1);

    // An empty list must still call back, or a caller waiting for the end would hang.
    pop.OnPlayObjectsPopInAnimation({}, [&] { ++ends; });
    RunFrames();
    EXPECT_EQ(ends, 2);
}

TEST_F(ComponentsTest, StarsComeOneAfterAnotherEachTimeTheyShowAndThenGlintInTurn) {
    Node& row = Show(kit::Stars(3, 150));
    const auto& stars = row.Get<Qor_PopUpInOutAnimation>()->SubChilds;
    const auto shown = [&] {
        int count = 0;
        for (const auto& star : stars) count += star->IsActiveSelf();
        return count;
    };
    // The second pass repeats the same checks after the row was hidden and shown, so stars left
    // active from the first pass would fail the count of 0.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        EXPECT_EQ(shown(), 0);
        RunSeconds(0.25f);
        EXPECT_EQ(shown(), 1);
        RunSeconds(0.7f);
        EXPECT_EQ(shown(), 3);
        for (const auto& star : stars) EXPECT_EQ(star->GetNode().Scale(), Vec2(1));
        // And then a glint runs once from the first star to the last.
        const Ref<Node> glint = row.Find("Glint");
        EXPECT_TRUE(glint->IsActiveSelf());
        RunSeconds(0.6f);
        EXPECT_FALSE(glint->IsActiveSelf());
        EXPECT_NEAR(glint->Position().x, stars.back()->GetNode().Position().x, 1);
        // Hiding and showing restarts the entrance for the next pass, and after the last pass it
        // starts the stretch in which the single stars are watched.
        row.SetActive(false);
        row.SetActive(true);
    }
    // Each star glints every three seconds, and not with the others.
    const auto shine = [&](int index) { return stars[index]->GetNode().Get<Image>()->material.shine; };
    std::vector<int> glints[3];
    // Watches six seconds at 60 frames each, enough for two glints three seconds apart. A bright
    // frame counts as a new glint only if more than 30 frames have passed since the last one
    // noted, so one glint lasting several frames is noted once.
    for (int frame = 0; frame < 6 * 60; ++frame, RunFrames()) {
        for (int index = 0; index < 3; ++index)
            if (shine(index) > 0.5f && (glints[index].empty() || frame - glints[index].back() > 30))
                glints[index].push_back(frame);
    }
    ASSERT_GE(glints[0].size(), 2u);
    ASSERT_GE(glints[2].size(), 2u);
    EXPECT_GT(std::abs(glints[0][0] - glints[2][0]), 20);
    // Three seconds are 180 frames; the tolerance allows for rounding to whole frames.
    EXPECT_NEAR(glints[2][1] - glints[2][0], 180, 2);
}

TEST_F(ComponentsTest, AFlipbookTurnsItsPicturesInALoopAndStartsAgainWhenShown) {
    const std::vector<Sprite> dishes = kit::Dishes();
    Node& book = Show(kit::Flipbook(dishes, 200, 0.5f));
    const auto picture = [&] { return book.Get<Image>()->sprite; };
    EXPECT_EQ(picture(), dishes[0]);
    RunSeconds(0.42f);
    EXPECT_EQ(picture(), dishes[1]);
    // This brings the time to 2.02 seconds, when the loop has come round to the first picture.
    RunSeconds(1.6f);
    EXPECT_EQ(picture(), dishes[0]);
    // Lets the book move on before it is hidden, so that finding the first picture afterwards
    // comes from the restart.
    RunSeconds(0.4f);
    book.SetActive(false);
    book.SetActive(true);
    EXPECT_EQ(picture(), dishes[0]);
}

TEST_F(ComponentsTest, RaysTurnClockwiseOnceIn18SecondsWithoutEnd) {
    Node& rays = Show(kit::Rays(600));
    // A quarter of 18 seconds gives a quarter turn, and clockwise is negative.
    RunSeconds(4.5f);
    EXPECT_NEAR(rays.Rotation(), -90, 1);
    // Ten whole turns later the angle must read the same, so it neither drifts nor stops.
    RunSeconds(18 * 10);
    EXPECT_NEAR(rays.Rotation(), -90, 1);
}

TEST_F(ComponentsTest, AGlowPulsesFiveTimesAndThenLeavesItsSpriteAsItWas) {
    Node& piece = Show(View("Piece").Size(100));
    auto& sprite = piece.Add<SpriteRenderer>(Shape{.fill = Color::White()});
    piece.Add<Qor_BlocksGlowHintShine>();
    int peaks = 0;
    float brightest = 0, last = 0;
    bool rising = true;
    // Steps through 2.5 seconds a frame at a time. A peak is counted when the shine falls after
    // rising; an unchanged value counts as rising, so a flat top still gives one peak.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        const float shine = sprite.material.shine;
        brightest = std::max(brightest, shine);
        if (rising && shine < last) ++peaks;
        rising = shine >= last;
        last = shine;
    }
    EXPECT_EQ(peaks, 5);
    EXPECT_NEAR(brightest, 0.3f, 0.02f);
    // Once done, the component removes itself from the node and puts the shine back to 0.
    RunSeconds(0.2f);
    EXPECT_FALSE(piece.Get<Qor_BlocksGlowHintShine>());
    EXPECT_EQ(sprite.material.shine, 0);
}

TEST_F(ComponentsTest, SpritesOfOneNameGlowAsOneLedByTheFirst) {
    const auto piece = [this](const char* name, const char* picture) -> SpriteRenderer& {
        return Show(View(name).Size(100)).Add<SpriteRenderer>(Sprite(picture));
    };
    SpriteRenderer& first = piece("First", "noto/speech-balloon");
    SpriteRenderer& twin = piece("Twin", "noto/speech-balloon");
    SpriteRenderer& other = piece("Other", "noto/star");
    first.GetNode().Add<Qor_BlocksGlowHintShine>();
    // The head start puts the first sprite well into its pulse, so a twin that began a pulse of
    // its own would be plainly darker.
    RunSeconds(0.15f);
    twin.GetNode().Add<Qor_BlocksGlowHintShine>();
    other.GetNode().Add<Qor_BlocksGlowHintShine>();
    RunSeconds(0.05f);
    // A pulse climbs to 0.3 in about a quarter of a second. After 0.2 seconds the first is at 0.3
    // * 0.2 / 0.25 = 0.24, while the other, only 0.05 seconds in, is at 0.06.
    EXPECT_NEAR(first.material.shine, 0.24f, 0.03f);
    // The tolerance is just over one frame's climb, 0.3 / 15 = 0.02, so the twin may trail its
    // leader by a frame.
    EXPECT_NEAR(twin.material.shine, first.material.shine, 0.021f) << "it shows the first one's glow";
    EXPECT_NEAR(other.material.shine, 0.06f, 0.03f) << "another picture glows on its own";
    RunSeconds(2.8f);
    for (const SpriteRenderer* sprite : {&first, &twin, &other}) EXPECT_EQ(sprite->material.shine, 0);
}

TEST_F(ComponentsTest, AShineCrossesItsButtonAndComesBackAfterARest) {
    Node& button = Show(kit::Shining(kit::Plate(kit::look::Button(kit::Tone::Green)).Size(580, 210)));
    const Ref<Node> streak = button.Find("Shine")->Child(0);
    const float start = streak->LocalPosition().x;
    // The button is 580 wide, so its edges lie 290 either side of the middle; the streak waits
    // beyond the left one and ends its run beyond the right one.
    EXPECT_LT(start, -290);
    RunSeconds(1.1f);
    EXPECT_GT(streak->LocalPosition().x, 290);
    RunSeconds(2);
    EXPECT_LT(streak->LocalPosition().x, 0);
}

TEST_F(ComponentsTest, AFigureIdlesADelayAfterItsIntroAndACueOutOfRangeIsIgnored) {
    View view;
    auto& figure = view.Add<Skeleton>();
    auto& calls = view.Add<Qor_InAnimationCalls>();
    // No tasks were given to calls, so index 3 is out of range when the cue fires, and the figure
    // must carry on to its idle clip regardless.
    figure.clips.push_back({.name = "animation", .cues = {{1, [&] { calls.ExecuteTask(3); }}}});
    figure.clips.push_back({.name = "idle", .cues = {{1, [] {}}}});
    auto& player = view.Add<Qor_SkeletonGraphicPlayOnceThenIdle>();
    player.skeletonGraphic = figure;
    player.idleDelay = 0.5f;
    Show(std::move(view));
    // The cue one second in and the delay of 0.5 put the change at 1.5 seconds, between the checks
    // at 1.4 and 1.6.
    RunSeconds(1.4f);
    EXPECT_EQ(figure.State(), "animation");
    RunSeconds(0.2f);
    EXPECT_EQ(figure.State(), "idle");
}

// Has no expectations: it passes if none of the paths fails with skeletonGraphic unset, namely the
// timed start, a direct call, and a fresh enable with an empty intro name.
TEST_F(ComponentsTest, AFigurePlayerWithoutAFigureDoesNothing) {
    auto& player = Show(View("Figure")).Add<Qor_SkeletonGraphicPlayOnceThenIdle>();
    player.idleDelay = 0.2f;
    RunSeconds(0.5f);
    player.PlayIdleLoop();
    player.introAnimation.clear();
    player.GetNode().SetActive(false);
    player.GetNode().SetActive(true);
    RunSeconds(0.5f);
}

TEST_F(ComponentsTest, AWarpedLineRisesInItsMiddleAndTiltsTowardsIt) {
    const auto text = Show(kit::Label("OOOOO").With<Qor_WarpTextEffect>()).Get<Text>();
    // Hands the text's warp a plain box for one letter, with corners running bottom left, bottom
    // right, top right, top left. Since the box starts at height 0, the heights that come back at
    // the first two corners are the lift of the letter's baseline.
    const auto baseline = [&](int letter) {
        const float left = text->CaretX(letter), right = text->CaretX(letter + 1);
        std::array<Vec2, 4> corners{{{left, 0}, {right, 0}, {right, 30}, {left, 30}}};
        text->warp(corners);
        return std::pair(corners[0].y, corners[1].y);
    };
    EXPECT_NEAR(baseline(0).first, 0, 0.1f);
    // The third of five letters is the middle one, where the arc is highest; letters before it
    // rise to the right and letters after it fall.
    EXPECT_NEAR(baseline(2).first, 12, 0.1f);
    EXPECT_LT(baseline(1).first, baseline(1).second);
    EXPECT_GT(baseline(3).first, baseline(3).second);
}

TEST_F(ComponentsTest, ANewLabelWaitsASecondThenHopsItsLettersHalfASecondApartRoundAfterRound) {
    View view("Indicator");
    auto& indicator = view.Add<Qor_NewIndicatorItem>();
    indicator.myEventCondition = [] { return true; };
    const auto text = Show(view.Children(kit::Label("Nuevo").Into(indicator.label))).GetInChildren<Text>();
    RunSeconds(0.1f);
    // Passes a flat box for each of the five letters through the warp and calls a letter lifted
    // when its bottom left corner has risen by more than 1.
    const auto lifts = [&] {
        std::vector<bool> lifted;
        for (size_t letter = 0; letter < 5; ++letter) {
            const float left = text->CaretX(letter), right = text->CaretX(letter + 1);
            std::array<Vec2, 4> corners{{{left, 0}, {right, 0}, {right, 30}, {left, 30}}};
            text->warp(corners);
            lifted.push_back(corners[0].y > 1);
        }
        return lifted;
    };
    // The lambda calls warp, so the test must stop here if the indicator has not set it.
    ASSERT_TRUE(text->warp);
    RunSeconds(0.9f);
    EXPECT_EQ(lifts(), std::vector<bool>(5, false)) << "it waits a second";
    // This brings the time to 2.35 seconds. Hops start at 1, 1.5, 2 and 2.5 seconds and last one
    // second, so the first letter has landed, the second and third are up, and the fourth has yet
    // to start.
    RunSeconds(1.35f);
    EXPECT_EQ(lifts(), (std::vector<bool>{false, true, true, false, false}));
    // A round of five letters lasts three seconds.
    RunSeconds(3);
    EXPECT_EQ(lifts(), (std::vector<bool>{false, true, true, false, false}));
}

TEST_F(ComponentsTest, ARefreshCapsAndWrapsALongTextAtOnce) {
    Node& label = Show(kit::Label("Hi").With<Qor_MaxWidthUIConstraint>(400.f));
    Qor_LayoutRefresher::RaiseOnLayoutRefresh();
    const Vec2 small = label.Size();
    EXPECT_LT(small.x, 100);
    label.Get<Text>()->SetText("A message that is a good deal wider than its cap");
    // No frame runs between the raise and the checks, so the new size has to be in place when the
    // call returns.
    Qor_LayoutRefresher::RaiseOnLayoutRefresh();
    EXPECT_EQ(label.Size().x, 400);
    // Wrapping must give at least two lines; the 1 taken off allows for rounding.
    EXPECT_GT(label.Size().y, 2 * small.y - 1);
}

TEST_F(ComponentsTest, AOneShotCapNarrowsAWideBubbleToWrapAndLeavesANarrowOneAlone) {
    for (const auto& [words, wide] :
        {std::pair("Hi", false), {"A greeting that runs a good deal wider than a bubble", true}}) {
        SCOPED_TRACE(words);
        Ref<Node> text;
        Node& bubble = Show(kit::Tooltip(kit::Label(words).Into(text)));
        auto& cap = bubble.Add<Qor_MaxWidthConstraint>();
        cap.target = text;
        cap.maxWidth = 400;
        // The natural width is noted before the cap is applied, as the short text must keep it.
        const Vec2 before = text->Size();
        cap.SetWidthConstraint();
        RunFrames();
        EXPECT_EQ(text->Size().x, wide ? 400 : before.x);
        EXPECT_EQ(text->Size().y > before.y, wide);
        EXPECT_FALSE(text->Get<Text>()->Overflows());
        // The bubble has to shrink along with its text: a capped text of 400 leaves less than 100
        // for the bubble's margins.
        EXPECT_LT(bubble.Size().x, wide ? 500 : before.x + 100);
    }
}

TEST_F(ComponentsTest, ACameraGetsTheTabletSizeFromTenBySixteenAndOnEachEnable) {
    Camera& main = Spawn<Camera>();
    Node& node = Spawn(View("Sized"));
    auto& size = node.Add<Qor_SimpleAspectCameraSize>();
    EXPECT_EQ(size.targetCamera, Ref(main));
    // The limit is 10 / 16 = 0.625 and belongs to the tablet side: 1000 by 1600 gives 9 while 999
    // by 1600 gives 8. Landscape windows are wider still and also get 9.
    for (const auto& [window, expected] :
        {std::pair(Vec2(1080, 1920), 8.f), {{1536, 2048}, 9}, {{1000, 1600}, 9}, {{999, 1600}, 8}, {{1920, 1080}, 9}}) {
        SCOPED_TRACE(window.x);
        Screen::SetWindowSize(window);
        // The size is applied on enabling, so the node is switched off and on after each change of
        // window.
        node.SetActive(false);
        node.SetActive(true);
        EXPECT_EQ(main.orthographicSize, expected);
    }

    Screen::SetWindowSize({1080, 1920});
    size.applyOnEnable = false;
    node.SetActive(false);
    node.SetActive(true);
    // The last case left 9, and this window would give 8, so an unchanged 9 shows that enabling no
    // longer applies the size.
    EXPECT_EQ(main.orthographicSize, 9);
    // Its own camera comes before the main one, and with none at all nothing happens.
    Camera& own = Spawn(View("Own")).Add<Camera>();
    Spawn<Camera>();
    auto& ownSize = own.GetNode().Add<Qor_SimpleAspectCameraSize>();
    EXPECT_EQ(ownSize.targetCamera, Ref(own));
    // With the world emptied there is no camera to find, and the direct call must simply return.
    World::Get().Clear();
    Spawn<Qor_SimpleAspectCameraSize>().ApplyCameraSize();
}

TEST_F(ComponentsTest, ACameraShowsAllOfTheInnerBoundsAndIsPushedInsideTheOuter) {
    Screen::SetWindowSize({500, 1000});
    auto& setter = Spawn<Qor_CameraBoundSetter>();
    setter.targetCameraToSet = Spawn<Camera>();
    for (auto& marker : {&setter.minAllowBoundObjects, &setter.boundObjects})
        for (auto& corner : *marker) corner = Spawn(View("Marker"));
    setter.minAllowBounds = Rect::FromCenter({0, 0}, {10, 16});
    struct Case {
        Rect inner, outer;
        Vec2 center;
    };
    // Too narrow a view widens; overhangs on both sides push both ways; on one side only, the view is pushed back.
    for (const auto& [inner, outer, center] :
        {Case{{{-5, -8}, {5, 8}}, {{-6, -9}, {6, 9}}, {0, 0}}, {{{-5, -8}, {5, 8}}, {{-6, -9}, {6, 20}}, {0, 1}},
            {{{-5, -7}, {5, 9}}, {{-5, -8}, {5, 12}}, {0, 2}}, {{{-4, -8}, {4, 8}}, {{-7, -8}, {1, 8}}, {-3, 0}}}) {
        setter.minAllowBounds = inner;
        setter.maxAllowBounds = outer;
        // The window is twice as high as wide, so an inner width of 10 needs a view 20 high. In
        // the second case that view runs from -10 to 10, passes the outer bottom of -9 by 1 and
        // moves up to centre on 1. In the fourth it is 8 wide, passes the outer right edge of 1 by
        // 3 and moves left by 3.
        setter.SetCameraBounds();
        const Rect view = Camera::ViewRect();
        EXPECT_EQ(view.Center(), center);
        EXPECT_EQ(view.Height(), std::max(inner.Height(), inner.Width() * 2));
        // One pair of markers follows the inner bounds, the other the corners of the final view;
        // in both, index 0 is the minimum and index 1 the maximum.
        EXPECT_EQ(setter.minAllowBoundObjects[0]->Position(), inner.min);
        EXPECT_EQ(setter.minAllowBoundObjects[1]->Position(), inner.max);
        EXPECT_EQ(setter.boundObjects[0]->Position(), view.min);
        EXPECT_EQ(setter.boundObjects[1]->Position(), view.max);
    }
}

TEST_F(ComponentsTest, TheCameraWidensAStepAFrameUntilTheMarkerComesIntoView) {
    Screen::SetWindowSize({500, 1000});
    Camera& camera = Spawn(View("Camera")).Add<Camera>();
    camera.orthographicSize = 4;
    camera.GetNode().Add<Qor_CAMHelper2>();
    // The marker's drawing reaches down to 5.05, below its node: it shows once the view reaches above that.
    const Ref<Node> marker = Spawn(View("Marker").Size(0.25f).Pivot(Place::Top).At(0, 5.3f).With<Drawable>());
    marker->Add<Qor_CamHelper>();
    RunFrames();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4.2f);
    // Each frame adds 0.2, so six frames take the size from 4 to 5.2. At 5 the marker's lower end
    // at 5.05 was still out of view.
    RunFrames(5);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.2f);
    EXPECT_TRUE(marker);
    // The marker finds itself in view one frame later, and removes both itself and the zoom before
    // another step is added.
    RunFrames();
    EXPECT_FALSE(marker);
    RunFrames(3);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.2f);
    EXPECT_FALSE(camera.GetNode().Get<Qor_CAMHelper2>());

    // Without a zoom to end, the marker still goes.
    const Ref<Node> another = Spawn(View("Marker").Size(0.1f).With<Drawable>());
    another->Add<Qor_CamHelper>();
    RunFrames();
    EXPECT_FALSE(another);
}

TEST_F(ComponentsTest, TheOnlineLoaderCoversEvenWhatFliesOverThePopups) {
    Spawn(LoaderLayout());
    int clicks = 0;
    // The canvas sits on a high layer and counts the taps that reach it, so a count of 0 proves
    // that the loader lies above it and swallows them.
    Spawn(View("Rewards").Stretch().With<Canvas>(Sorting{SortingLayer::Superlayer3, 20}).Children(Counter(clicks)));
    RunFrames();
    Qor_LoaderController::THIS->On();
    RunFrames();
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    Qor_LoaderController::THIS->Off();
    RunFrames();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ComponentsTest, ASpriteButtonClicksOnlyWhenReleasedOnItself) {
    constexpr Vec2 On{0, 0}, Off{400, 0};
    auto& calls = Spawn<Qor_SpriteButtonCalls>();
    Node& node = Show(Box(100, 100).Scaled(2).Tagged(Qor_ButtonScript::Tag).With<Qor_SpriteButton>());
    int clicks = 0;
    node.Get<Qor_SpriteButton>()->m_OnClick.Add(node, [&] { ++clicks; });

    Press(On);
    // A press shrinks the button to nine tenths of its own scale, 2 * 0.9 = 1.8, and sliding off
    // restores that scale rather than 1.
    EXPECT_FLOAT_EQ(node.Scale().x, 1.8f);
    Slide(On, Off);
    EXPECT_FLOAT_EQ(node.Scale().x, 2);
    // Sliding back before the release still makes a click: what counts is where the touch ends.
    Slide(Off, On);
    Release(On);
    EXPECT_EQ(clicks, 1);

    Drag(On, Off);
    Press(On);
    // Drops the touch in progress, so the release on the button gives no click; the tap after it
    // shows that later touches work again.
    calls.InvalidateTouch();
    Release(On);
    EXPECT_EQ(clicks, 1);
    Tap(On);
    EXPECT_EQ(clicks, 2);
}

class TapSoundTest : public UiTest {
protected:
    // Members are built before a constructor's body runs, so clock and store already exist when
    // InstallCore is called.
    TapSoundTest() {
        InstallCore(Spawn(View()));
        RunFrames();
    }

    // Counts the sources now playing and then silences them all, so each call reports only what
    // started since the previous one.
    static int Sounding() {
        const int playing = static_cast<int>(std::ranges::count_if(World::Get().Root().GetAllInChildren<AudioSource>(),
            [](const auto& source) { return source->IsPlaying(); }));
        Qor_AudioController::instance->StopAllSound();
        return playing;
    }

    Clock clock{DateTime::From(2026, 3, 2)};
    KeyValueStore store;
};

TEST_F(TapSoundTest, AButtonSoundsOnceATapAndADropdownOnceAsItsListComesUpOverEverything) {
    int clicks = 0;
    Show(kit::Button("Play", {.onClick = [&] { ++clicks; }}).At(0, 400));
    const Ref<Dropdown> dropdown = Show(kit::DropdownButton({"Male", "Female"}).At(0, -300)).Get<Dropdown>();
    // Throws away whatever began to sound while the controls were set up, so that the next count
    // belongs to the tap.
    Sounding();

    Tap({0, 400});
    EXPECT_EQ(std::pair(clicks, Sounding()), std::pair(1, 1));
    Tap({0, -300});
    ASSERT_TRUE(dropdown->list->IsActiveSelf());
    EXPECT_EQ(Sounding(), 1);
    EXPECT_EQ(dropdown->list->Get<Canvas>()->sorting, (Sorting{SortingLayer::superLayer, Qor_FixDropDown::ListOrder}));
}

using KeyboardTest = ServicesTest;

TEST_F(KeyboardTest, ServesOneAskerAtATimeAndBringsBackWhatWasTypedBeforeACancel) {
    auto& keyboard = Spawn<Qor_TouchKeyBoardManager>();
    std::vector<std::pair<bool, std::string>> ends;
    const auto record = [&](bool entered, const std::string& text) { ends.emplace_back(entered, text); };
    keyboard.OpenTouchKeyBoard(record);
    // The keyboard is already serving the first request, so this one is dropped and its callback
    // never runs; otherwise ends would hold more than two entries.
    keyboard.OpenTouchKeyBoard(record);
    Choose("Entry");
    Input::Get().Type("Good luck");
    // A cancel answers with false and an empty text, though the typed words are kept for the next
    // request.
    Choose("Cancel");
    Run(0.1f);
    keyboard.OpenTouchKeyBoard(record);
    Choose("Done");
    Run(0.1f);
    EXPECT_EQ(ends, (std::vector<std::pair<bool, std::string>>{{false, ""}, {true, "Good luck"}}));
}

TEST_F(KeyboardTest, TheEditorAsksOnItsOwnPanelAndKeepsACancelledTextForNextTime) {
    // Makes the platform the editor for this test, which brings up the manager's pcKeyBoard panel
    // and its inputField.
    Device editor({.dataDir = scratch.path / "editor", .platform = Platform::Editor});
    Show(KeyboardLayout());
    const auto keyboard = Qor_TouchKeyBoardManager::instance;
    std::vector<std::pair<bool, std::string>> ends;
    const auto record = [&](bool entered, const std::string& text) { ends.emplace_back(entered, text); };
    keyboard->OpenTouchKeyBoard(record);
    Run(0.5f);
    ASSERT_TRUE(keyboard->pcKeyBoard->IsActiveSelf());
    Input::Get().Type("Good luck");
    Choose("Cancel");
    Run(0.5f);
    EXPECT_FALSE(keyboard->pcKeyBoard->IsActiveInHierarchy());

    keyboard->OpenTouchKeyBoard(record);
    // Asking twice again must give a single answer, this time on the panel.
    keyboard->OpenTouchKeyBoard(record);
    Run(0.5f);
    EXPECT_EQ(keyboard->inputField->GetText(), "Good luck");
    Choose("Send");
    EXPECT_EQ(ends, (std::vector<std::pair<bool, std::string>>{{false, ""}, {true, "Good luck"}}));
}

TEST_F(ComponentsTest, AColliderButtonAnswersOnlyItsFirstPressAndATouchAreaKnowsWhileItIsHeld) {
    Node& button = Show(View("Once").Size(100, 100).With<Qor_ColliderBtn>());
    int clicks = 0;
    button.Get<Qor_ColliderBtn>()->onClickEvent.Add(button, [&] { ++clicks; });
    // The click comes with the press itself, before any release, and the button then ignores the
    // second tap.
    Press({});
    EXPECT_EQ(clicks, 1);
    Release({});
    Tap({});
    EXPECT_EQ(clicks, 1);

    constexpr Vec2 On{300, 0}, Off{300, 400};
    const Node& area = Show(View("Area").Size(100, 100).At(On).With<Qor_TouchAreaDetector>());
    const Qor_TouchAreaDetector& touch = *area.Get<Qor_TouchAreaDetector>();
    EXPECT_EQ(Qor_TouchAreaDetector::instance, Ref(touch));
    Press(On);
    RunSeconds(1);
    EXPECT_TRUE(touch.isInTouchable);
    // Letting go outside the area must clear the flag too, or it would stay held after the finger
    // has gone.
    Release(Off);
    EXPECT_FALSE(touch.isInTouchable);
}

TEST_F(ComponentsTest, ATabStripRestylesEveryTabAndCallsOnlyANewlySelectedTabOnce) {
    using Tabs = Qor_VariationTabData;
    const TextStyle litType = kit::type::Strong(kit::Tone::Gold), dimType = kit::type::Strong();
    // The two looks use different pictures and text colours, so a tab left in the wrong state
    // shows up in the comparison.
    const Tabs::InputData lit{kit::look::Button(kit::Tone::Gold), "noto/coin", kit::color::Cream, litType};
    const Tabs::InputData dim{kit::look::Plate(kit::Tone::Brown), "noto/star", kit::color::Biscuit, dimType};
    View view;
    auto& strip = view.Add<Tabs>();
    std::vector<int> calls;
    view.Children(Repeat(3, [&](int index) {
        Tabs::TabData& tab =
            strip.tabData.emplace_back(Tabs::TabData{.tabSelectedData = lit, .tabUnselectedData = dim});
        // The index is captured by value because the callback runs long after this step of the
        // loop.
        tab.buttonClickCallBack = [&calls, index] { calls.push_back(index); };
        // The middle tab colours its count and gives its name the material; the others do both to the name.
        View name = kit::Label("Tab").Into(tab.TebName);
        View count = kit::Label("3");
        (index == 1 ? count : name).Into(tab.tabText);
        return View().Children(kit::Plate(Sprite()).Into(tab.tabImage), kit::Icon({}, 40).Into(tab.tabIconImage),
            std::move(name), std::move(count));
    }));
    Show(std::move(view));

    // Checks the unselected tabs as well as the selected one, since a change of selection has to
    // restyle both the old and the new tab.
    const auto expectSelected = [&](int selected) {
        for (int index = 0; index < 3; ++index) {
            SCOPED_TRACE(index);
            const Tabs::TabData& tab = strip.tabData[index];
            const Tabs::InputData& look = index == selected ? lit : dim;
            EXPECT_EQ(tab.tabImage->sprite, look.tabSprite);
            EXPECT_EQ(tab.tabIconImage->sprite, look.tabIcon);
            EXPECT_EQ(tab.tabText->Style().color, look.textColor);
            EXPECT_EQ(tab.TebName->Style().outline, look.SlecetedMaterial.outline);
            // Where one label takes both, the colour lies over the material's.
            EXPECT_EQ(tab.TebName->Style().color, index == 1 ? look.SlecetedMaterial.color : look.textColor);
        }
    };
    // The first tab is lit as soon as the strip is shown, without its callback being called.
    expectSelected(0);
    // Tab 0 is already selected, and -1 and 3 lie just outside the valid range of 0 to 2; none may
    // call back or change the look.
    for (const int ignored : {0, -1, 3}) strip.SetSelectedTab(ignored);
    EXPECT_TRUE(calls.empty());
    expectSelected(0);

    // The second call selects the tab that is already lit, so only one callback is recorded.
    strip.SetSelectedTab(1);
    strip.SetSelectedTab(1);
    EXPECT_EQ(calls, std::vector{1});
    expectSelected(1);
    strip.SetSelectedTab(0);
    EXPECT_EQ(calls, (std::vector{1, 0}));
    expectSelected(0);
}

TEST_F(ComponentsTest, APassSentenceIsWrittenOnAChangeOfLanguageOnlyWhileItIsOn) {
    Node& label = Show(kit::Label(""));
    auto& font = label.Add<Qor_TMPMultiMaterialFont>();
    font.stringTargetText = label.Get<Text>();
    font.PassInfoText = "Hi";
    // While disabled the component must not react to the language event, so the label stays empty
    // until it is enabled and the event is raised again.
    font.SetEnabled(false);
    Qor_GameDelegates::Raise_OnMultiLanguageChange();
    EXPECT_EQ(label.Get<Text>()->GetText(), "");
    font.SetEnabled(true);
    Qor_GameDelegates::Raise_OnMultiLanguageChange();
    EXPECT_EQ(label.Get<Text>()->GetText(), "Hi");
}

}  // namespace
}  // namespace dm
