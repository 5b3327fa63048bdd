/*
 * Puts things on the places of a stage and turns them into pieces to draw. One Furnisher serves
 * all the places, so its use counts carry over and spread the things across the whole board.
 * Fitting and spacing both measure Object::Body, which goes by the solid outline. The objects
 * point into the stage's places, so the stage must outlive them.
 */
#include "level_author/furnish.hpp"

#include <algorithm>

namespace dm::authoring {
namespace {

constexpr int ShadowOrder = 1, FirstOrder = 2;
/// A thing that must shrink more than this to fit is the wrong thing for the place.
constexpr float TightestFit = 0.78f;

struct Furnisher {
    const Studio& studio;
    Generator& random;
    std::map<const Thing*, int> uses, firstLooks;

    /// A thing that is used again steps on to its next form and colour.
    Look NextLook(const Thing& thing) {
        // Choose counts a use only when it takes the thing, so one that is turned down before its
        // first use draws a new first look next time.
        if (uses[&thing] == 0) firstLooks[&thing] = !thing.drawing && random.Chance(0.75f) ? 0 : random.Range(0, 1000);
        // With 2 forms and 3 dyes, step 5 gives form 1 and dye 2, and step 6 gives form 0 and dye
        // 0.
        const int step = firstLooks[&thing] + uses[&thing];
        return {&thing, step % thing.forms, thing.dyes[step % thing.dyes.size()]};
    }

    std::optional<Object> Choose(const Place& place, float room, const std::vector<Object>& row = {}) {
        std::vector<const Thing*> things = studio.ThingsOf(place.holds);
        std::erase_if(things, [&](const Thing* thing) {
            const auto inRow = std::ranges::count(row, thing, [](const Object& object) { return object.look.thing; });
            return inRow >= thing->forms * std::ssize(thing->dyes);
        });
        // Shuffled before sorting, so that chance decides among things used equally often.
        random.Shuffle(things);
        std::ranges::sort(things, {}, [&](const Thing* thing) { return uses[thing]; });
        for (const Thing* thing : things) {
            // The list is sorted by use, so the rest are used too often as well. If the least used
            // has 0 uses, those with 0 or 1 may be taken, and the place stays emptier rather than
            // take one with 2.
            if (uses[thing] > uses[things.front()] + 1) break;
            Object object{NextLook(*thing), &place, place.start, place.scale * random.Range(0.96f, 1.06f)};
            const Vec2 size = object.Body(studio).Bounds().Size();
            // Under a headroom of 80 a thing 100 high shrinks to 0.8; under 70 it would need 0.7
            // and is passed over.
            const float fit = std::min(1.f, place.headroom / size.y);
            if (fit < TightestFit || size.x * fit > room) continue;
            object.scale *= fit;
            object.mirrored = random.Chance(0.4f);
            object.anchor.y += random.Range(-place.scatter, place.scatter);
            ++uses[thing];
            return object;
        }
        return {};
    }

    float WidthOf(const Object& object) const { return object.Body(studio).Bounds().Width(); }

    std::vector<Object> Fill(const Place& place) {
        std::vector<Object> row;
        if (place.width == 0) {
            if (const auto only = Choose(place, BoardSize.x)) row.push_back(*only);
            return row;
        }
        float room = place.width;
        // Gaps are held back only while choosing, one for each thing already in the row. `room`
        // itself loses just the widths, so the gaps are part of what is shared out below.
        while (const auto next = Choose(place, room - place.gap * std::ssize(row), row)) {
            row.push_back(*next);
            room -= WidthOf(*next);
        }
        // The narrow things were chosen last.
        random.Shuffle(row);
        float x = place.start.x;
        for (Object& object : row) {
            // The shares add up to the place's width. On a width of 300, things of 100 and 140
            // leave 60, so they get 130 and 170 and stand centred at 65 and 215.
            const float share = WidthOf(object) + room / std::ssize(row);
            object.anchor.x = x + share / 2;
            x += share;
        }
        return row;
    }
};

}  // namespace

Piece Object::Body(const Studio& studio) const {
    const Picture& picture = studio.PictureOf(look);
    // Posed around the origin first, so that the bounds tell how far the held point lies from the
    // picture's centre.
    Piece body{&picture, {{}, picture.size * scale, rotation, mirrored}, order};
    const Rect bounds = body.Bounds();
    Vec2 held = bounds.Center();
    if (place->support != Support::Float) held.y = place->support == Support::Stand ? bounds.max.y : bounds.min.y;
    body.pose.centre = anchor - held;
    return body;
}

Pieces Object::AllPieces(const Studio& studio) const {
    const Piece body = Body(studio);
    if (place->support != Support::Stand) return {body};
    const float width = body.Bounds().Width() * 1.05f;
    // The shadow lies 2 units above the foot, and all shadows share an order below every object's,
    // so none falls on a neighbour.
    return {{&studio.Shadow(), {anchor - Vec2(0, 2), {width, 6 + width / 9}}, ShadowOrder}, body};
}

std::vector<Object> Furnish(const Studio& studio, const Stage& stage, Generator& random) {
    Furnisher furnisher{studio, random};
    std::vector<Object> objects;
    for (const Place& place : stage.places) std::ranges::copy(furnisher.Fill(place), std::back_inserter(objects));
    // Later places get higher orders and so cover earlier ones.
    for (int order = FirstOrder; Object & object : objects) object.order = order++;
    return objects;
}

}  // namespace dm::authoring
