/*
 * Measures pictures and pieces, writes a level as JSON and paints its boards. A Picture is decoded
 * once to get its size, its small copy and its outline; pieces only point to it, so it must
 * outlive them. Level::Board joins the scenery with one side of the differences, and Render sorts
 * and draws the result. Json turns the author's units, with y down, into world units with y up.
 */
#include "level_author/level.hpp"

#include <algorithm>
#include <span>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace dm::authoring {
namespace {

using nlohmann::ordered_json;

constexpr int SubtlestLevel = 160;

Rect Around(std::span<const Vec2> points, const Pose& pose) {
    // Starting from the centre keeps it inside the bounds, and a picture without solid rows gets
    // an empty rectangle there.
    Rect bounds{pose.centre, pose.centre};
    for (const Vec2& point : points) {
        const Vec2 placed = pose.Place(point);
        bounds = {glm::min(bounds.min, placed), glm::max(bounds.max, placed)};
    }
    return bounds;
}

ordered_json WorldSize(Vec2 size) {
    // Rounds to a tenth of a unit: 123.46 becomes 1.235. Working in double keeps stray float
    // digits out of the JSON.
    const auto convert = [](double units) { return std::round(units * 10) / (10 * UnitsPerWorldUnit); };
    return {convert(size.x), convert(size.y)};
}

ordered_json WorldOffset(Vec2 point, Vec2 origin) {
    return WorldSize({point.x - origin.x, origin.y - point.y});
}

ordered_json ToJson(const Pieces& pieces, Vec2 origin) {
    ordered_json list = ordered_json::array();
    for (const auto& [picture, pose, order] : pieces) {
        ordered_json& piece = list.emplace_back(ordered_json{{"picture", picture->name},
            {"position", WorldOffset(pose.centre, origin)}, {"size", WorldSize(pose.size)}, {"order", order}});
        // Flipping the y axis turns clockwise into anticlockwise, hence the sign. A rotation of 0
        // and an unmirrored piece are left out.
        if (pose.rotation != 0) piece["rotation"] = -pose.rotation;
        if (pose.mirrored) piece["mirrored"] = true;
    }
    return list;
}

}  // namespace

Picture::Picture(std::string name, std::string png, float scale) : name(std::move(name)), png(std::move(png)) {
    const Raster full = Raster::FromPng(this->png);
    pixels = full.Size();
    // 240 pixels at a scale of 2.4 measure 100 units, and the small copy is then 50 pixels wide.
    size = pixels / scale;
    small = full.Resized(size * ProofScale);
    // Every second row gives its first and last solid pixel; a row without any ends with `first`
    // past `last` and adds nothing. In a picture 200 pixels wide, a row solid from 50 to 149 gives
    // -0.25 and 0.245.
    for (int y = 0; y < full.height; y += 2) {
        int first = 0, last = full.width - 1;
        while (first <= last && !full.At(first, y).IsSolid()) ++first;
        while (first <= last && !full.At(last, y).IsSolid()) --last;
        if (first <= last)
            outline.insert(outline.end(), {Vec2(first, y) / pixels - 0.5f, Vec2(last, y) / pixels - 0.5f});
    }
}

Rect Piece::Bounds() const {
    return Around(picture->outline, pose);
}

Rect Piece::Frame() const {
    constexpr Vec2 Corners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    return Around(Corners, pose);
}

std::string Difference::Name() const {
    constexpr const char* Changes[] = {
        "missing", "added", "swapped", "recoloured", "mirrored", "turned", "resized", "detail"};
    return subject + " " + Changes[static_cast<int>(change)];
}

float Level::Subtlety() const {
    // The square root makes it rise early: level 41 has 40 / 159, about 0.25, and so is already at
    // about 0.5. From level 160 on it stays 1.
    return std::sqrt(std::min(1.f, (number - 1.f) / (SubtlestLevel - 1)));
}

Pieces Level::Board(Side side) const {
    Pieces pieces = scenery;
    for (const Difference& difference : differences) {
        const Pieces& shown = side == Side::Left ? difference.left : difference.right;
        pieces.insert(pieces.end(), shown.begin(), shown.end());
    }
    return pieces;
}

std::string Level::ThumbnailName() const {
    return fmt::format("level/thumbnails/{}", number);
}

std::string Level::Json() const {
    const Vec2 middle = BoardSize / 2.f;
    ordered_json groups = ordered_json::array();
    for (const Difference& difference : differences) {
        // The pieces of a difference are placed from the centre of its hit area, while the scenery
        // and the groups are placed from the middle of the board.
        const Vec2 centre = difference.hitArea.Center();
        groups.push_back({{"index", groups.size()}, {"groupName", difference.Name()},
            {"position", WorldOffset(centre, middle)}, {"hitSize", WorldSize(difference.hitArea.Size())},
            {"left", ToJson(difference.left, centre)}, {"right", ToJson(difference.right, centre)}});
    }
    const ordered_json area{
        {"background", backdrop->name}, {"scenery", ToJson(scenery, middle)}, {"spotGroups", groups}};
    return ordered_json{{"level", number}, {"boardSize", {BoardSize.x, BoardSize.y}},
        {"boardViewportPadding", WorldSize(WindowPadding)}, {"boardGap", 0}, {"thumbImage", ThumbnailName()},
        {"areaPrefab", area}}
        .dump();
}

Raster Render(const Picture& backdrop, Pieces pieces, const Rect& part, float scale) {
    // Equal orders go from left to right, so it does not matter where in the list a difference put
    // its pieces.
    std::ranges::sort(pieces, {}, [](const Piece& piece) { return std::pair(piece.order, piece.pose.centre.x); });
    // Inserted after the sort, so the backdrop is painted first whatever the orders are.
    pieces.insert(pieces.begin(), {&backdrop, {BoardSize / 2.f, BoardSize}});

    // Rounded outward to whole pixels: a left edge at 17.5 units and a scale of 0.5 gives 8.75, so
    // the raster starts at pixel 8. Whoever maps its pixels back to the board must add the same
    // corner.
    const Vec2 corner = glm::floor(part.min * scale);
    Raster board(glm::ceil(part.max * scale) - corner);
    for (const Piece& piece : pieces) {
        if (!piece.Frame().Overlaps(part)) continue;
        Pose pose = piece.pose;
        pose.centre = pose.centre * scale - corner;
        pose.size *= scale;
        // The small copy has too few pixels for a larger scale, so the full picture is decoded
        // again for each piece.
        if (scale > ProofScale)
            board.Draw(Raster::FromPng(piece.picture->png).Resized(pose.size), pose);
        else
            board.Draw(piece.picture->small, pose);
    }
    return board;
}

}  // namespace dm::authoring
