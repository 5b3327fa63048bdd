#pragma once

#include "base/random.hpp"
#include "level_author/studio.hpp"

namespace dm::authoring {

/// A thing in its place.
struct Object {
    Look look;
    const Place* place = nullptr;
    /// Where its foot, hook or middle is.
    Vec2 anchor;
    float scale = 1, rotation = 0;
    bool mirrored = false;
    int order = 0;

    Piece Body(const Studio& studio) const;
    /// With its shadow.
    Pieces AllPieces(const Studio& studio) const;
};

/// Fills the stage's places, from the back to the front, repeating things as little as they allow.
std::vector<Object> Furnish(const Studio& studio, const Stage& stage, Generator& random);

}  // namespace dm::authoring
