/*
 * Covers sprite merging, a ball's colours, drifting image colours and mirrored text, each built
 * small on the shared UI fixture. The tests fill in a component's public fields by hand, show or
 * spawn its node, and then either call it directly or let simulated time pass before reading the
 * result. The timed tests depend on that order: references go in before the node is shown, and
 * samples fall just before or after the moment of change.
 */
#include "base/random.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/effects/props.hpp"
#include "game/ui/effects/shines.hpp"
#include "game/ui/effects/text_effects.hpp"
#include "game/ui/kit/kit.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

using EffectsTest = UiTest;

// Clear is value-initialised, so its alpha is zero and it stands for a hole in a layer.
constexpr Bitmap::Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Clear{};

Bitmap Filled(int width, int height, Bitmap::Pixel pixel) {
    Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.pixels, pixel);
    return bitmap;
}

// Row 0 is the top of a bitmap, so the hole at row 49 of the 50-high blue layer is its lower-left
// pixel. Merged, that pixel shows the red beneath, while its neighbour at column 1 stays blue.
// Blue ends at column 99 and 49 rows up, red at 199 both ways, and beyond that the square stays
// clear.
TEST_F(EffectsTest, AMergeStacksItsSpritesFromTheLowerLeftAndKeepsWhatTheirHolesShow) {
    Bitmap holed = Filled(100, 50, Blue);
    holed.At(0, 49) = Clear;
    auto& merger = Spawn<Qor_MySpriteMerger>();
    for (Bitmap layer : {Filled(200, 200, Red), holed})
        merger.SpritesToMerge.emplace_back(
            merger.GetNode().Add(View().With<SpriteRenderer>(Sprite(std::move(layer)))).Get<SpriteRenderer>());
    merger.MyFinalSprite = merger.GetNode().Add(View().With<SpriteRenderer>()).Get<SpriteRenderer>();
    merger.Merge();

    const Bitmap& merged = merger.MyFinalSprite->sprite.GetPicture()->bitmap;
    ASSERT_EQ(merged.width, Qor_MySpriteMerger::Side);
    ASSERT_EQ(merged.height, Qor_MySpriteMerger::Side);
    const int bottom = merged.height - 1;
    EXPECT_EQ(merged.At(1, bottom), Blue);
    EXPECT_EQ(merged.At(99, bottom - 49), Blue);
    EXPECT_EQ(merged.At(0, bottom), Red);
    EXPECT_EQ(merged.At(100, bottom), Red);
    EXPECT_EQ(merged.At(0, bottom - 50), Red);
    EXPECT_EQ(merged.At(200, bottom), Clear);
    EXPECT_EQ(merged.At(0, bottom - 200), Clear);

    // Switching the node off and on runs the enabling step again, which with MergeReady set turns
    // the final sprite grey.
    merger.MergeReady = true;
    merger.SetActive(false);
    merger.SetActive(true);
    EXPECT_EQ(merger.MyFinalSprite->material, Material::Grey());
}

TEST_F(EffectsTest, MergesOfTheSamePicturesFromFilesShareOnePicture) {
    const auto merge = [&](std::vector<Sprite> layers) {
        auto& merger = Spawn<Qor_MySpriteMerger>();
        for (Sprite& layer : layers)
            merger.SpritesToMerge.emplace_back(
                merger.GetNode().Add(View().With<SpriteRenderer>(std::move(layer))).Get<SpriteRenderer>());
        merger.MyFinalSprite = merger.GetNode().Add(View().With<SpriteRenderer>()).Get<SpriteRenderer>();
        merger.Merge();
        return merger.MyFinalSprite->sprite;
    };
    // The same layers in the same order give an equal sprite, and the reverse order a different
    // one, since the upper layer changes. The check for a visible pixel keeps two blank results
    // from passing as a match.
    const Sprite hat = merge({"booster_rush/cushion", "booster_rush/hat_1"});
    ASSERT_TRUE(hat);
    EXPECT_TRUE(std::ranges::any_of(hat.GetPicture()->bitmap.pixels, [](const auto& pixel) { return pixel[3] != 0; }));
    EXPECT_EQ(merge({"booster_rush/cushion", "booster_rush/hat_1"}), hat);
    EXPECT_NE(merge({"booster_rush/hat_1", "booster_rush/cushion"}), hat);
    // Pixels made at run time are merged anew each time.
    EXPECT_NE(merge({Sprite(Filled(10, 10, Red))}), merge({Sprite(Filled(10, 10, Red))}));
}

// Decoration has chances of its own, so that it never changes the course of a run.
TEST_F(EffectsTest, BallsAndDriftingColoursLeaveTheGamesChanceAlone) {
    // A copy of the generator, taken before anything is shown. Both must yield the same next
    // number after two seconds, so a single draw from the shared generator by the ball or the
    // plate would put them out of step.
    Generator before = Random();
    View ball("Ball");
    auto& flip = ball.Add<Qor_RandomColorBallEnable>();
    flip.SuperRenderer = ball.Add<SpriteRenderer>(Sprite("gameplay/balloon"), Sorting{SortingLayer::UI, 4});
    flip.TopImage = ball.GetNode().Add(View("Shine").With<SpriteRenderer>()).Get<SpriteRenderer>();
    Show(std::move(ball));
    Show(kit::Plate(Color::White()).With<Qor_RandomImageColorChanger>());
    RunSeconds(2);
    // The shine is given no sorting here and ends two orders above the ball's own 4.
    EXPECT_EQ(flip.TopImage->sorting, (Sorting{SortingLayer::UI, 6}));
    EXPECT_EQ(Random().Next(), before.Next());
}

// A duration of 1.5 at a speed of 3 makes each drift last 0.5 seconds, so each sample falls where
// one target is reached and the next is due. Alpha has to stay at 1 throughout.
TEST_F(EffectsTest, AColourDriftsToANewTargetEveryDurationOverItsSpeed) {
    View view = kit::Plate(Color::White()).Size(100);
    auto& drift = view.Add<Qor_RandomImageColorChanger>();
    drift.transitionDuration = 1.5f;
    drift.speedMultiplier = 3;
    const Ref<Image> image = Show(std::move(view)).Get<Image>();
    std::vector<Color> targets;
    for (int round = 0; round < 3; ++round) {
        RunSeconds(0.5f);
        targets.push_back(image->color);
    }
    EXPECT_NE(targets[0], targets[1]);
    EXPECT_NE(targets[1], targets[2]);
    for (const Color& target : targets) EXPECT_FLOAT_EQ(target.a, 1);
}

TEST_F(EffectsTest, AMirroredTextFollowsItsSourceEveryFifthOfASecondAndAMirrorWithNoTextIsLeftAlone) {
    const Ref<Text> source = Show(kit::Label("")).Get<Text>();
    source->SetText("12:00");
    View mirror = kit::Label("");
    mirror.Add<Qor_TextFollower>().followText = source;
    const Ref<Text> copy = Show(std::move(mirror)).Get<Text>();
    EXPECT_EQ(copy->GetText(), "12:00");
    source->SetText("11:59");
    // At 0.1 seconds the copy is still old; at 0.25 the fifth of a second has passed and it has
    // caught up.
    RunSeconds(0.1f);
    EXPECT_EQ(copy->GetText(), "12:00");
    RunSeconds(0.15f);
    EXPECT_EQ(copy->GetText(), "11:59");

    // This node has a follower but no Text to write to. There is nothing to compare: the test
    // passes if half a second of updates runs without an error.
    View blank("Blank");
    blank.Add<Qor_TextFollower>().followText = source;
    Show(std::move(blank));
    RunSeconds(0.5f);
}

}  // namespace
}  // namespace dm
