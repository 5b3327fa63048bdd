/*
 * Decides which kinds of change a level gets, and applies one of them to an object. The plan
 * blends two sets of shares by the level's subtlety. A change is made on a copy of the object;
 * then the pieces of both sides are gathered, and the hit area is drawn around them. All chance
 * comes from the caller's generator, so the order of the draws is part of the result.
 */
#include "level_author/changes.hpp"

#include <algorithm>

#include "level_author/proof.hpp"

namespace dm::authoring {
namespace {

// Each of the two columns in the table below adds up to 100, which `PlanChanges` needs to reach
// its count.
struct Share {
    Change change;
    /// In percent of the differences of the first level and of the subtlest.
    float bold, subtle;
};

/// Those that suit the fewest things come first, while there is most room.
constexpr Share Shares[] = {{Change::Detail, 0, 24}, {Change::Turned, 0, 10}, {Change::Mirrored, 4, 17},
    {Change::Recoloured, 30, 14}, {Change::Swapped, 26, 15}, {Change::Resized, 0, 10}, {Change::Added, 14, 5},
    {Change::Missing, 26, 5}};

constexpr float HitMargin = 4;
/// The share of a thing's shape that must move for it to look mirrored, and not merely lit from the other side.
constexpr float LeastLopsided = 0.24f;

// The part of the solid pixels whose mirror image across the vertical middle is not solid. A row
// `###.` has one such pixel in three, 0.33, which is enough for mirroring; a symmetrical picture
// gives 0, and so does an empty one.
float Lopsidedness(const Raster& picture) {
    int solid = 0, unmatched = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!picture.At(x, y).IsSolid()) continue;
            ++solid;
            unmatched += !picture.At(picture.width - 1 - x, y).IsSolid();
        }
    }
    return static_cast<float>(unmatched) / std::max(solid, 1);
}

std::optional<Object> Swapped(const Studio& studio, Object object, Generator& random) {
    if (object.look.thing->lookAlikes.empty()) return {};
    // Must be measured before the look is replaced, as the newcomer is fitted to it.
    const Vec2 room = object.Body(studio).Bounds().Size();
    const Thing* other = random.Pick(object.look.thing->lookAlikes);
    const bool keepsDye = std::ranges::count(other->dyes, object.look.dye) > 0;
    object.look = {other, 0, keepsDye ? object.look.dye : other->dyes.front()};
    // Room of 100 by 80 and a newcomer of 200 by 100 give 0.54 and 0.864; the smaller one wins. A
    // small newcomer grows by 1.15 at most.
    const Vec2 fit = room * 1.08f / object.Body(studio).Bounds().Size();
    object.scale *= std::min({fit.x, fit.y, 1.15f});
    return object;
}

std::optional<Object> Changed(const Studio& studio, Object object, Change change, float subtlety, Generator& random) {
    const Thing& thing = *object.look.thing;
    switch (change) {
        case Change::Swapped: return Swapped(studio, object, random);
        case Change::Recoloured:
            if (thing.dyes.size() < 2) return {};
            object.look.dye = random.Pick(thing.dyes);
            return object;
        case Change::Mirrored:
            if (Lopsidedness(studio.PictureOf(object.look).small) < LeastLopsided) return {};
            object.mirrored = !object.mirrored;
            return object;
        case Change::Turned:
            if (!thing.loose) return {};
            object.rotation = std::round(Lerp(60.f, 35.f, subtlety)) * (random.Chance(0.5f) ? 1 : -1);
            return object;
        case Change::Resized: object.scale *= Lerp(0.6f, 0.72f, subtlety); return object;
        case Change::Detail:
            if (thing.forms < 2) return {};
            // The remainder wraps around: of three forms, form 2 and a step of 1 give form 0.
            object.look.form = (object.look.form + random.Range(1, thing.forms)) % thing.forms;
            return object;
        // Added and Missing leave the object as it is; `MakeDifference` leaves out one side
        // instead.
        default: return object;
    }
}

/// Widened to a finger, away from the window's edge.
Rect HitAreaOf(const Difference& difference) {
    // Starts inside out, so that the first piece sets both corners.
    Rect reach{BoardSize, {0, 0}};
    for (const Pieces* pieces : {&difference.left, &difference.right}) {
        for (const Piece& piece : *pieces) {
            const Rect bounds = piece.pose.rotation == 0 ? piece.Frame() : piece.Bounds();
            reach = {glm::min(reach.min, bounds.min - HitMargin), glm::max(reach.max, bounds.max + HitMargin)};
        }
    }
    const Vec2 spare = glm::max(FingerWidth + 1 - reach.Size(), Vec2(0)) / 2.f;
    const Vec2 outside = glm::max(Window.min + 1.f - reach.min + spare, Vec2(0)) -
                         glm::max(reach.max + spare + 1.f - Window.max, Vec2(0));
    // The shift never exceeds the widening, so the area still covers the pieces. With a spare of
    // 10 at the window's left edge, the left side stays put and the right one gains 20.
    const Vec2 shift = glm::clamp(outside, -spare, spare);
    return {reach.min - spare + shift, reach.max + spare + shift};
}

}  // namespace

std::vector<Change> PlanChanges(int count, float subtlety, Generator& random) {
    std::vector<Change> plan;
    // The random start decides which kinds gain from rounding, and the fraction carries over from
    // share to share. For 15 bold changes and a start of 0.5, the sum runs 1.1, 5.6, 9.5, 11.6,
    // 15.5: one mirrored, four recoloured, four swapped, two added and four missing.
    float due = random.Value();
    for (const Share& share : Shares) {
        due += count * Lerp(share.bold, share.subtle, subtlety) / 100;
        plan.resize(std::min(static_cast<int>(due), count), share.change);
    }
    return plan;
}

std::optional<Difference> MakeDifference(
    const Studio& studio, const Object& object, Change change, float subtlety, Generator& random) {
    const auto changed = Changed(studio, object, change, subtlety, random);
    if (!changed) return {};
    Difference difference{change, object.look.thing->name};
    if (change != Change::Added) difference.left = object.AllPieces(studio);
    if (change != Change::Missing) difference.right = changed->AllPieces(studio);
    difference.hitArea = HitAreaOf(difference);
    return difference;
}

}  // namespace dm::authoring
