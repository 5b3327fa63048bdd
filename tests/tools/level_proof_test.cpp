/*
 * Feeds FaultOf small made-up levels and checks which fault it names. The helpers build a plain
 * picture, a piece showing it and a difference where that piece is gone. The one test combines
 * them on a wall, each case with its own differences and scenery.
 */
#include <gmock/gmock.h>

#include "level_author/proof.hpp"

namespace dm::authoring {
namespace {

Picture Plain(glm::ivec2 size, uint8_t red, uint8_t green, uint8_t blue) {
    // The raster's pixels take blue first, so the colours are turned round here.
    return {"plain", Raster(size, {blue, green, red, 255}).Png(), 1};
}

// The piece is given the picture's address, so pass a picture that outlives it, not a temporary.
Piece At(const Picture& picture, Vec2 centre, int order = 2) {
    return {&picture, {centre, picture.size}, order};
}

Difference Missing(const Picture& picture, Vec2 centre, Vec2 hitSize = {100, 100}) {
    return {Change::Missing, "block", {At(picture, centre)}, {}, Rect::FromCenter(centre, hitSize)};
}

TEST(LevelProof, NamesWhatIsUnfair) {
    // By the usual weights 0.299, 0.587 and 0.114 the red comes to about 102, the green to 101 and
    // the yellow to 205.
    const Picture wall = Plain(BoardSize, 250, 240, 220), red = Plain({60, 60}, 200, 60, 60),
                  equallyLightGreen = Plain({60, 60}, 60, 130, 60), yellow = Plain({60, 60}, 250, 210, 60),
                  crumb = Plain({12, 12}, 200, 60, 60), plank = Plain({160, 40}, 200, 60, 60),
                  corner = Plain({32, 32}, 200, 60, 60);
    const Vec2 middle(500, 300);
    const auto recoloured = [&](const Picture& to) {
        return Difference{
            Change::Recoloured, "block", {At(red, middle)}, {At(to, middle)}, Rect::FromCenter(middle, {100, 100})};
    };
    // Areas 100 wide and 90 apart share 10; one centred at x 40 starts at -10; the plank, 160
    // wide, sticks out of its area by 30 on each side.
    const struct {
        const char* fault;
        std::vector<Difference> differences;
        // The differing pieces have order 2: scenery at order 1 leaves them fair, at order 3 it
        // hides them.
        Pieces scenery;
    } cases[] = {
        {"fair", {Missing(red, {300, 300}), recoloured(yellow)}, {At(yellow, {320, 300}, 1)}},
        {"narrower than a finger", {Missing(red, middle, {70, 100})}},
        {"out of the window", {Missing(red, {40, 300})}},
        {"overlaps", {Missing(red, middle), Missing(red, middle + Vec2(90, 0))}},
        {"hidden", {Missing(red, middle)}, {At(yellow, middle + Vec2(30, 0), 3)}},
        {"too little changes", {Missing(crumb, middle)}},
        {"only its hue", {recoloured(equallyLightGreen)}},
        {"torch misses", {{Change::Missing, "block", {At(corner, {984, 40})}, {}, {{900, 20}, {1002, 120}}}}},
        {"differ outside", {Missing(plank, middle)}},
    };
    for (const auto& [fault, differences, scenery] : cases) {
        EXPECT_THAT(FaultOf({1, &wall, scenery, differences}).value_or("fair"), testing::HasSubstr(fault));
    }
}

}  // namespace
}  // namespace dm::authoring
