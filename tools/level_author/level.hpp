#pragma once

#include <string>
#include <vector>

#include "level_author/raster.hpp"

/// The author measures in picture units from the board's upper left corner, as the drawings do.
namespace dm::authoring {

constexpr float UnitsPerWorldUnit = 100;
constexpr Vec2 BoardSize{1024, 768}, WindowPadding{35, 35};
/// What the game shows of a board.
constexpr Rect Window{
    {WindowPadding.x / 2, WindowPadding.y / 2}, {BoardSize.x - WindowPadding.x / 2, BoardSize.y - WindowPadding.y / 2}};
/// The pixels to a unit on a small phone, where the levels are judged.
constexpr float ProofScale = 0.5f;

struct Picture {
    /// `scale` is its pixels to a unit at its natural size.
    Picture(std::string name, std::string png, float scale);

    std::string name, png;
    Vec2 pixels, size;
    /// At `ProofScale`.
    Raster small;
    /// The ends of its solid rows, with the picture's corners at -0.5 and 0.5.
    std::vector<Vec2> outline;
};

struct Piece {
    const Picture* picture = nullptr;
    Pose pose;
    int order = 1;

    /// Around what is solid in it.
    Rect Bounds() const;
    /// Around all of it.
    Rect Frame() const;
};

using Pieces = std::vector<Piece>;

enum class Change { Missing, Added, Swapped, Recoloured, Mirrored, Turned, Resized, Detail };

struct Difference {
    Change change = Change::Missing;
    std::string subject;
    Pieces left, right;
    Rect hitArea;

    /// As "teapot recoloured".
    std::string Name() const;
};

enum class Side { Left, Right };

struct Level {
    int number = 1;
    const Picture* backdrop = nullptr;
    Pieces scenery;
    std::vector<Difference> differences;

    /// From 0 in the first level to 1, fastest at first.
    float Subtlety() const;
    /// With every difference in play.
    Pieces Board(Side side) const;
    std::string ThumbnailName() const;
    /// The file that the game loads.
    std::string Json() const;
};

/// That part of a board at `scale` pixels to a unit.
Raster Render(const Picture& backdrop, Pieces pieces, const Rect& part = {{0, 0}, BoardSize}, float scale = ProofScale);

}  // namespace dm::authoring
