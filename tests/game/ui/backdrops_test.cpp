/*
 * Checks where the loading panel lays its sprites in the camera's view and how the photographer
 * turns chosen layers into one sprite. Both fixtures fix the window at 540 by 960, so the expected
 * widths follow from the camera's size alone. The panel tests set the camera first, call the
 * panel, then compare world bounds. The photographer test builds a coloured scene, captures it,
 * runs the frames and reads pixels back from the renderer.
 */
#include "game/ui/panels/backdrops.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/engine_test.hpp"

namespace dm {
namespace {

class LoadingPictureTest : public EngineTest {
protected:
    LoadingPictureTest() { Screen::SetWindowSize({540, 960}); }

    // Compares corner by corner with a tolerance, since bounds worked out from sizes and centres
    // in floats seldom match exactly.
    static void ExpectNear(const Rect& actual, const Rect& expected) {
        for (const auto& [a, b] : {std::pair(actual.min, expected.min), {actual.max, expected.max}}) {
            EXPECT_NEAR(a.x, b.x, 1e-4f);
            EXPECT_NEAR(a.y, b.y, 1e-4f);
        }
    }

    Camera& camera = Spawn<Camera>();
    Qor_LoadingDescPanel& panel = Spawn<Qor_LoadingDescPanel>();
};

TEST_F(LoadingPictureTest, TheBackgroundFillsTheViewAboveAStripAlongItsBottom) {
    panel.BackgroundSpriteRenderer = Spawn(View("Wall")).Add<SpriteRenderer>(Shape{});
    panel.BottomSpriteRenderer = Spawn(View("Counter")).Add<SpriteRenderer>(Shape{});
    // At the origin the background's centre is 1.5 up, and the strip's 1.5 above the view's bottom.
    for (const auto& [size, at, backgroundCentre, bottomCentre] :
        {std::tuple(9.6f, Vec2(0, 0), Vec2(0, 1.5f), Vec2(0, -8.1f)),
            {6.f, Vec2(2, 4), Vec2(2, 5.5f), Vec2(2, -0.5f)}}) {
        camera.orthographicSize = size;
        camera.GetNode().SetPosition(at);
        // Init runs again on the same panel for the second case, so the sprites must follow the
        // camera's new size and place rather than keep the first layout.
        panel.Init(camera);
        // The orthographic size is half the view's height, and the window is 9 to 16. With 9.6 the
        // view is 19.2 high and 10.8 wide, which leaves 16.2 for the background above the strip of
        // 3.
        const float width = 2 * size * 9 / 16;
        ExpectNear(
            panel.BackgroundSpriteRenderer->WorldBounds(), Rect::FromCenter(backgroundCentre, {width, 2 * size - 3}));
        ExpectNear(panel.BottomSpriteRenderer->WorldBounds(), Rect::FromCenter(bottomCentre, {width, 3}));
        ExpectNear(
            Rect{panel.BottomSpriteRenderer->WorldBounds().min, panel.BackgroundSpriteRenderer->WorldBounds().max},
            Camera::ViewRect());
    }
}

TEST_F(LoadingPictureTest, ASingleImageKeepsItsProportionsAcrossTheViewsWidthAtTheOrigin) {
    panel.IsSingleImage = true;
    panel.BackgroundSpriteRenderer = Spawn(View("Picture")).Add<SpriteRenderer>("start/counter");
    // The sprite starts away from the origin and the camera stands at (0, 5), so ending at (0, 0)
    // shows that neither position decides the result.
    panel.BackgroundSpriteRenderer->GetNode().SetPosition({3, 3});
    camera.orthographicSize = 4.8f;
    camera.GetNode().SetPosition({0, 5});
    panel.Init(camera);
    // The view is 2 * 4.8 * 9 / 16 = 5.4 wide, and the height follows from the picture's own
    // proportions, far beyond the view's 9.6.
    ExpectNear(panel.BackgroundSpriteRenderer->WorldBounds(), Rect::FromCenter({0, 0}, {5.4f, 101.25f}));
}

TEST_F(LoadingPictureTest, AFadeRunsEveryPresentSpriteFromOneAlphaToTheOther) {
    const Ref<SpriteRenderer> first = Spawn(View("First")).Add<SpriteRenderer>(Shape{}),
                              second = Spawn(View("Second")).Add<SpriteRenderer>(Shape{});
    // The empty entry in the middle must be passed over without ending the fade for the sprite
    // after it.
    panel.FadeSpriteRenderers = {first, nullptr, second};
    panel.Fade(0.2f, 0.8f, 1);
    EXPECT_FLOAT_EQ(first->color.a, 0.2f);
    RunSeconds(0.5f);
    // Halfway through a fade of one second only a range is checked, so the exact frame steps don't
    // matter.
    EXPECT_GT(second->color.a, 0.3f);
    EXPECT_LT(second->color.a, 0.8f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(first->color.a, 0.8f);
    EXPECT_FLOAT_EQ(second->color.a, 0.8f);
}

class PhotographerTest : public EngineTest {
protected:
    PhotographerTest() { Screen::SetWindowSize({540, 960}); }

    static View Block(const char* name, Color color, SortingLayer layer, Vec2 at) {
        return View(name)
            .At(at)
            .With<SpriteRenderer>(Shape{.fill = color}, Sorting{layer})
            .Set<SpriteRenderer>([](SpriteRenderer& block) { block.size = Vec2(2); });
    }

    /// "R" or "B" for the channel that is full at each point of the world, else ".".
    static std::string ColorsAt(std::initializer_list<Vec2> points) {
        const Bitmap picture = Renderer::Get().Capture();
        std::string seen;
        for (const Vec2& point : points) {
            const glm::ivec2 pixel(Screen::ToWindow(Camera::WorldToScreen(point)));
            const auto [r, g, b, a] = picture.At(pixel.x, pixel.y);
            seen += r > 250 && b < 5 ? 'R' : b > 250 && r < 5 ? 'B' : '.';
        }
        return seen;
    }
};

TEST_F(PhotographerTest, FreezesItsLayersIntoOnePictureAndRemovesWhatItStandsFor) {
    // With the camera at (0.5, 2) the view runs from -2.2 to 3.2 across and from -2.8 to 6.8 up,
    // so all three points lie inside it.
    constexpr Vec2 Board{-1.5f, 3}, Hud{1.5f, 3}, Elsewhere{0, -2};
    Camera& camera = Spawn<Camera>();
    camera.GetNode().SetPosition({0.5f, 2});
    camera.orthographicSize = 4.8f;
    const Ref<Node> board = Spawn(Block("Board", {1, 0, 0}, SortingLayer::Default, Board)
                            .Tagged(std::string(Qor_Photographer::Tag))),
                    hud = Spawn(Block("Hud", {0, 0, 1}, SortingLayer::UI, Hud));
    const Ref<SpriteRenderer> frozen =
        Spawn(View("Frozen")).Add<SpriteRenderer>(Sprite(), Sorting{SortingLayer::Background});
    // Disabled here so that the later check proves the capture itself switches it on.
    frozen->SetEnabled(false);
    auto& photographer = Spawn<Qor_Photographer>();
    const Ref<Node> itself = photographer.GetNode();
    photographer.BackDisplayRenderer = frozen;
    photographer.MyLayerMask1 = {SortingLayer::Background, SortingLayer::Default};

    photographer.CaptureScreenShot();
    // The nodes are looked at only after the frames have run; a Ref tests false once its node is
    // gone.
    RunFrames();
    EXPECT_FALSE(board);
    EXPECT_FALSE(itself);
    // An assertion rather than an expectation, because hud is dereferenced further down.
    ASSERT_TRUE(hud);
    EXPECT_TRUE(frozen->IsEnabled());
    const Rect view = frozen->WorldBounds();
    // The picture has to cover the view exactly, or the frozen board would appear shifted or
    // scaled against the live one.
    for (const auto& [a, b] : {std::pair(view.min, Camera::ViewRect().min), {view.max, Camera::ViewRect().max}}) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }
    EXPECT_EQ(ColorsAt({Board, Hud, Elsewhere}), "RB.");
    // What the interface drew was left out of the picture.
    hud->SetActive(false);
    EXPECT_EQ(ColorsAt({Board, Hud}), "R.");
}

}  // namespace
}  // namespace dm
