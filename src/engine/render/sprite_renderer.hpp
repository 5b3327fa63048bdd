#pragma once

#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/sprite.hpp"

namespace dm {

/// A sprite in the world, centred on its node.
class SpriteRenderer : public Drawable {
public:
    static constexpr float CanvasUnitsPerWorldUnit = 100;

    explicit SpriteRenderer(Sprite sprite = {}, std::optional<Sorting> sorting = {});

    Sprite sprite;
    /// In world units; none is the sprite's own.
    std::optional<Vec2> size;
    Material material;

    Rect Bounds() const override;
    /// The upright rectangle that it covers in the world.
    Rect WorldBounds() const;
    void Draw(DrawList& list) override;
};

/// Triangles that the owner may rewrite every frame.
class MeshRenderer : public Drawable {
public:
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
    /// None is plain colour.
    Sprite sprite;

    void Draw(DrawList& list) override { list.AddMesh(vertices, triangles, sprite); }
};

/// Makes everything below sort as one, at `sorting`; their own sortings then only order them among themselves.
class SortingGroup : public Component {
public:
    explicit SortingGroup(Sorting sorting = {}) : sorting(sorting) {}

    Sorting sorting;

    void Present(Presentation& presentation) override;
};

/// The node's rectangle is the window through which `masked` drawables, sorted from `back` to `front`, are seen.
class SpriteMask : public Component {
public:
    Sorting back, front;
    float cornerRadius = 0;

    void Present(Presentation& presentation) override;
};

/// Shows and hits everything below only inside the node's rectangle, which stays upright.
class ClipMask : public Component {
public:
    explicit ClipMask(float cornerRadius = 0) : cornerRadius(cornerRadius) {}

    float cornerRadius;

    void Present(Presentation& presentation) override;
};

}  // namespace dm
