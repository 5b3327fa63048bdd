/*
 * Renders both sides of a level and reads from the changed pixels whether a player can find and
 * tap each difference. FaultOf for a level runs the checks of one difference on each in turn, then
 * looks for changes that no hit area covers. The first fault found is the answer. Pixels are
 * turned back into board units before they are measured against areas or the torch.
 */
#include "level_author/proof.hpp"

#include <algorithm>

#include "game/gameplay/level/torch_path.hpp"

namespace dm::authoring {
namespace {

/// How far a channel must move for a pixel to count as changed.
constexpr float PlainChange = 0.16f;
/// The least area that must change, in square units, in the first level and in the subtlest.
constexpr float BoldArea = 900, SubtleArea = 300;
// Shares of the changed area or of the changed pixels, and a step on the scale of Lightness from 0
// to 1.
constexpr float LeastUncovered = 0.85f, LeastLit = 0.8f, LeastLightnessChange = 0.12f;

struct Changes {
    /// Of the pixels that changed plainly.
    std::vector<Vec2> points;
    float meanLightnessChange = 0;

    // At 0.5 pixels to a unit each pixel stands for 4 square units, so an area of 900 takes 225
    // pixels.
    float Area() const { return std::ssize(points) / (ProofScale * ProofScale); }
};

Changes Compare(const Picture& backdrop, const Pieces& left, const Pieces& right, const Rect& part) {
    const Raster before = Render(backdrop, left, part), after = Render(backdrop, right, part);
    const Vec2 corner = glm::floor(part.min * ProofScale);
    Changes changes;
    float lightness = 0;
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            if (before.At(x, y) == after.At(x, y)) continue;
            const Rgb step = after.At(x, y).Colour() - before.At(x, y).Colour();
            // One channel that moves far enough is sufficient; smaller steps in all three count as
            // no change.
            if (glm::all(glm::lessThan(glm::abs(step), Rgb(PlainChange)))) continue;
            // Uses the same corner as Render, and the middle of the pixel: with a corner at 8, the
            // first pixel lies at 8.5 / 0.5 = 17 units.
            changes.points.push_back((corner + Vec2(x, y) + 0.5f) / ProofScale);
            // Rises and falls of the channels cancel out here: red up by 0.59 and green down by
            // 0.3 changes the hue but gives 0.
            lightness += std::abs(Lightness(step));
        }
    }
    if (!changes.points.empty()) changes.meanLightnessChange = lightness / std::ssize(changes.points);
    return changes;
}

bool IsUnderTorch(Vec2 point) {
    const Vec2 window = Window.Size() / UnitsPerWorldUnit;
    // World units from the middle of the window, with y up, as the torch's stops are compared in
    // them.
    const Vec2 world = (point - Window.Center()) * Vec2(1, -1) / UnitsPerWorldUnit;
    // The last leg starts at the last stop, so torch_path::Stop must accept an index one past it.
    for (size_t stop = 0; stop < std::size(torch_path::Stops); ++stop) {
        const Vec2 from = torch_path::Stop(stop, window), way = torch_path::Stop(stop + 1, window) - from;
        // The nearest point of the leg, held between its two ends. Two stops in a row must lie
        // apart, as the leg's squared length is the divisor.
        const Vec2 nearest = from + way * Clamp01(glm::dot(world - from, way) / glm::dot(way, way));
        if (glm::distance(world, nearest) <= torch_path::Radius) return true;
    }
    return false;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

std::optional<std::string> FaultOfHitArea(const Level& level, const Difference& difference) {
    const Rect& area = difference.hitArea;
    if (std::min(area.Width(), area.Height()) < FingerWidth) return "its hit area is narrower than a finger";
    if (!Encloses(Window, area)) return "it reaches out of the window";
    for (const Difference& other : level.differences) {
        // Tells the differences apart by address, so `difference` must be an element of
        // level.differences; a copy would overlap its original.
        if (&other != &difference && other.hitArea.Overlaps(area)) return "its hit area overlaps " + other.Name();
    }
    return {};
}

bool BoardsDifferElsewhere(const Level& level) {
    const Raster left = Render(*level.backdrop, level.Board(Side::Left)),
                 right = Render(*level.backdrop, level.Board(Side::Right));
    for (int y = 0; y < left.height; ++y) {
        for (int x = 0; x < left.width; ++x) {
            const auto covers = [&](const Difference& each) {
                return each.hitArea.Contains((Vec2(x, y) + 0.5f) / ProofScale);
            };
            // Any unequal pixel counts here, however small the step, unlike in Compare.
            if (left.At(x, y) != right.At(x, y) && std::ranges::none_of(level.differences, covers)) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> FaultOf(const Level& level, const Difference& difference) {
    if (const auto fault = FaultOfHitArea(level, difference)) return fault;

    const Changes seen =
        Compare(*level.backdrop, level.Board(Side::Left), level.Board(Side::Right), difference.hitArea);
    // The same difference on the bare backdrop shows how much would change if nothing covered it.
    const Changes bare = Compare(*level.backdrop, difference.left, difference.right, difference.hitArea);
    // If 1000 square units change when bare, at least 850 must still change on the full board.
    // When nothing changes at all, the next check catches it.
    if (seen.Area() < bare.Area() * LeastUncovered) return "it is hidden";
    // The first level needs 900 square units, level 41 about 600, and level 160 and later 300.
    if (seen.Area() < Lerp(BoldArea, SubtleArea, level.Subtlety())) return "too little changes";
    if (difference.change == Change::Recoloured && seen.meanLightnessChange < LeastLightnessChange)
        return "only its hue changes";
    // Of 100 changed pixels, 80 must come within the torch's radius somewhere along its path.
    if (std::ranges::count_if(seen.points, IsUnderTorch) < std::ssize(seen.points) * LeastLit)
        return "the torch misses it";
    return {};
}

std::optional<std::string> FaultOf(const Level& level) {
    for (const Difference& difference : level.differences) {
        if (const auto fault = FaultOf(level, difference)) return difference.Name() + ": " + *fault;
    }
    if (BoardsDifferElsewhere(level)) return "the boards differ outside the hit areas";
    return {};
}

}  // namespace dm::authoring
