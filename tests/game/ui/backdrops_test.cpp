#include "game/ui/panels/backdrops.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/engine_test.hpp"

namespace dm {
namespace {

class LoadingPictureTest : public EngineTest {
protected:
    LoadingPictureTest() { Screen::SetWindowSize({540, 960}); }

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
        panel.Init(camera);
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
    panel.BackgroundSpriteRenderer->GetNode().SetPosition({3, 3});
    camera.orthographicSize = 4.8f;
    camera.GetNode().SetPosition({0, 5});
    panel.Init(camera);
    ExpectNear(panel.BackgroundSpriteRenderer->WorldBounds(), Rect::FromCenter({0, 0}, {5.4f, 101.25f}));
}

TEST_F(LoadingPictureTest, AFadeRunsEveryPresentSpriteFromOneAlphaToTheOther) {
    const Ref<SpriteRenderer> first = Spawn(View("First")).Add<SpriteRenderer>(Shape{}),
                              second = Spawn(View("Second")).Add<SpriteRenderer>(Shape{});
    panel.FadeSpriteRenderers = {first, nullptr, second};
    panel.Fade(0.2f, 0.8f, 1);
    EXPECT_FLOAT_EQ(first->color.a, 0.2f);
    RunSeconds(0.5f);
    EXPECT_GT(second->color.a, 0.3f);
    EXPECT_LT(second->color.a, 0.8f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(first->color.a, 0.8f);
    EXPECT_FLOAT_EQ(second->color.a, 0.8f);
}

}  // namespace
}  // namespace dm
