/*
 * Turns the sprite, fit and fill settings into draw list calls inside the node's bounds. `Draw`
 * drops what would show nothing, then takes a single path. Cover and tile are tested first, so a
 * partial `fillAmount` affects only the other two fits.
 */
#include "engine/ui/image.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/picture.hpp"
#include "engine/scene/node.hpp"

namespace dm {

Image::Image(Sprite sprite, Fit fit, Color color) : sprite(std::move(sprite)), fit(fit) {
    this->color = color;
}

void Image::Draw(DrawList& list) {
    Rect rect = Bounds();
    if (rect.IsEmpty() || fillAmount <= 0 || (!sprite && fit != Fit::Stretch)) return;
    list.Recolour(material);

    const Vec2 stretch = sprite ? rect.Size() / sprite.Size() : Vec2(1);
    if (fit == Fit::Contain) rect = Rect::FromCenter(rect.Center(), sprite.Size() * std::min(stretch.x, stretch.y));

    // The part shown is centred and keeps the sprite's proportions: a 100x100 sprite in a 200x100
    // rectangle stretches by (2, 1), so it shows its full width and the middle half of its height.
    if (fit == Fit::Cover)
        list.AddPart(sprite, rect, Rect::FromCenter(Vec2(0.5f), stretch / std::max(stretch.x, stretch.y)));
    else if (fit == Fit::Tile)
        DrawTiles(list, rect);
    else if (fillAmount >= 1 && round)
        list.AddRound(sprite, rect);
    else if (fillAmount >= 1)
        list.Add(sprite, rect);
    else if (fill == Fill::Radial)
        DrawSector(list, rect);
    else
        DrawPartly(list, rect);
}

void Image::DrawTiles(DrawList& list, const Rect& rect) const {
    const Vec2 tile = sprite.Size();
    for (Vec2 corner = rect.min; corner.y < rect.max.y; corner = {rect.min.x, corner.y + tile.y}) {
        for (; corner.x < rect.max.x; corner.x += tile.x) {
            // Tiles at the far edges are cut, not squeezed: a width of 250 with tiles of 100 ends
            // in one showing half its picture.
            const Rect shown{corner, glm::min(corner + tile, rect.max)};
            list.AddPart(sprite, shown, {{}, shown.Size() / tile});
        }
    }
}

// A plain picture is cropped; a shape or a sliced picture shrinks, and so keeps its rounded end.
void Image::DrawPartly(DrawList& list, const Rect& rect) const {
    Rect part = DrawList::Whole;
    const int axis = fill == Fill::Rightwards || fill == Fill::Leftwards ? 0 : 1;
    if (fill == Fill::Rightwards || fill == Fill::Upwards)
        part.max[axis] = fillAmount;
    else
        part.min[axis] = 1 - fillAmount;

    const Rect shown{glm::mix(rect.min, rect.max, part.min), glm::mix(rect.min, rect.max, part.max)};
    if (sprite && sprite.GetPicture()->border != Insets())
        list.Add(sprite, shown);
    else
        list.AddPart(sprite, shown, part);
}

void Image::DrawSector(DrawList& list, const Rect& rect) const {
    constexpr int Steps = 48;
    const std::optional<Shape> shape = sprite ? sprite.GetPicture()->shape : std::nullopt;
    const Color tint = shape ? shape->fill : Color();

    // Vertex 0 is the centre. The zeroed index array already names it as the first corner of each
    // triangle, so the loop fills in only the other two.
    std::array<MeshVertex, Steps + 2> vertices{{{rect.Center(), tint, Vec2(0.5f)}}};
    std::array<int, Steps * 3> triangles{};
    for (int step = 0; step <= Steps; ++step) {
        // Steps beyond the fill collapse onto its end: at 0.25, steps 12 to 48 share one angle and
        // their triangles have no area.
        const float angle = 2 * Pi * std::min(fillAmount, static_cast<float>(step) / Steps);
        const Vec2 ray(std::sin(angle), std::cos(angle));
        // A shape is cut along an ellipse. Otherwise the ray is lengthened to the edge of the
        // square: at 45 degrees it reaches the corner, (1, 1).
        const Vec2 uv = 0.5f + 0.5f * ray / (shape ? 1 : std::max(std::abs(ray.x), std::abs(ray.y)));
        vertices[step + 1] = {glm::mix(rect.min, rect.max, uv), tint, uv};
        if (step == Steps) break;
        triangles[step * 3 + 1] = step + 1;
        triangles[step * 3 + 2] = step + 2;
    }
    list.AddMesh(vertices, triangles, sprite);
}

}  // namespace dm
