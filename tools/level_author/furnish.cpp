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
    std::map<const Thing*, int> uses;

    Look AnyLook(const Thing& thing) {
        const bool natural = !thing.drawing && !uses[&thing] && random.Chance(0.75f);
        return {&thing, random.Range(0, thing.forms), natural ? "" : random.Pick(thing.dyes)};
    }

    std::optional<Object> Choose(const Place& place, float room) {
        std::vector<const Thing*> things = studio.ThingsOf(place.holds);
        random.Shuffle(things);
        std::ranges::sort(things, {}, [&](const Thing* thing) { return uses[thing]; });
        const int leastUsed = uses[things.at(0)];
        for (const Thing* thing : things) {
            if (uses[thing] > leastUsed + 1) break;
            Object object{AnyLook(*thing), &place, place.start, place.scale * random.Range(0.96f, 1.06f)};
            const Vec2 size = object.Body(studio).Bounds().Size();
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
        while (const auto next = Choose(place, room - place.gap * std::ssize(row))) {
            row.push_back(*next);
            room -= WidthOf(*next);
        }
        // The narrow things were chosen last.
        random.Shuffle(row);
        float x = place.start.x;
        for (Object& object : row) {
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
    return {{&studio.Shadow(), {anchor - Vec2(0, 2), {width, 6 + width / 9}}, ShadowOrder}, body};
}

std::vector<Object> Furnish(const Studio& studio, const Stage& stage, Generator& random) {
    Furnisher furnisher{studio, random};
    std::vector<Object> objects;
    for (const Place& place : stage.places) std::ranges::copy(furnisher.Fill(place), std::back_inserter(objects));
    for (int order = FirstOrder; Object & object : objects) object.order = order++;
    return objects;
}

}  // namespace dm::authoring
