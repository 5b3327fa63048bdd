#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_order.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/sprite.hpp"

namespace dm {

class Textures;
struct TextureRegion;

struct MeshVertex {
    Vec2 position;
    Color color;
    /// From (0, 0) at the picture's lower left to (1, 1).
    Vec2 uv;
};

/// Gathers a frame's triangles. A drawable adds to it in its node's space; its colour, and the alpha, material and
/// clip that it inherits, are applied here.
class DrawList {
public:
    /// Lower left, lower right, upper right, upper left.
    using Corners = std::array<Vec2, 4>;
    static constexpr Rect Whole{{0, 0}, {1, 1}};

    explicit DrawList(Textures& textures) : textures_(textures) {}

    /// Replaces the list by the world as it is now; with `layers`, by what is drawn in those sorting layers only.
    void Record(std::span<const SortingLayer> layers = {});

    /// A picture is stretched, or sliced if it has a border; a shape fills the rectangle; none is plain colour.
    void Add(const Sprite& sprite, const Rect& rect, Color tint = {});
    /// The same, moved by `placement`.
    void Add(const Sprite& sprite, const Rect& rect, Color tint, const Affine& placement);
    /// The `part` of a picture, stretched over `rect`.
    void AddPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color tint = {});
    /// A picture that shows nothing outside the ellipse within its rectangle, stretched over `rect` as a polygon about
    /// that ellipse: its empty corners are neither drawn nor counted in where it lies, which a turned one sweeps.
    void AddRound(const Sprite& sprite, const Rect& rect, Color tint = {});
    void AddMesh(std::span<const MeshVertex> vertices, std::span<const int> triangles, const Sprite& sprite = {});
    /// Fills where the field is above `threshold`. `range` is the distance, in the node's space, over which the field
    /// runs from 0 to 1.
    void AddDistanceField(
        const Sprite& field, const Corners& corners, float threshold, float range, Color top, Color bottom);

    /// For the rest of this drawable.
    void Recolour(const Material& material);

    std::span<const Vertex> Vertices() const { return {vertices_.data(), vertexCount_}; }
    std::span<const uint32_t> Indices() const { return {indices_.data(), indexCount_}; }
    std::span<const Batch> Batches() const { return batches_; }

    /// Where a drawable's vertices and indices end, for each that drew any, in the order drawn; and the largest
    /// rectangle of the window that it fills with opaque colour, if any, where the pixels along its edges may still be
    /// blended by the sampling and the clip's smoothing, and that colour as it is drawn. `plain` where all that it drew
    /// is plain pictures (see `Batch::plain`), whatever else its batches hold.
    struct Extent {
        const Drawable* drawable;
        uint32_t vertexEnd, indexEnd;
        Rect opaque;
        Bitmap::Pixel opaqueColor{};
        bool plain = true;
    };
    std::span<const Extent> Extents() const { return extents_; }

private:
    void SetTransform(const Affine& toScreen);
    bool IsOnScreen(const Rect& rect) const { return toScreen_.Bounds(rect).Overlaps(clip_); }
    void AddSliced(Picture& picture, const Rect& rect, Color tint);
    void AddShape(const Shape& shape, const Rect& rect, Color tint);
    void AddRoundedRect(const Shape& shape, const Rect& rect, const Rect& shown, Color tint);
    void AddTextured(const TextureRegion& region, const Rect& rect, const Rect& part, Color tint);
    void AddQuad(
        unsigned texture, const Vertex& vertex, const Corners& corners, const Rect& uv, Color top, Color bottom);
    /// Room at the end of the list for `count` more, which the caller writes.
    Vertex* NewVertices(size_t count);
    uint32_t* NewIndices(size_t count);
    Vertex TexturedVertex() const;
    Color Recoloured(Color color) const;
    Bitmap::Pixel Pack(Color color) const;
    bool IsClearOfClip(const Rect& rect) const;
    void Extend(unsigned texture, size_t indexCount, bool plain);
    void NoteOpaque(const Rect& rect, Color tint);

    Textures& textures_;
    // As long as the longest frame's, and used as far as the counts: a frame writes each corner and index once, in
    // place, with no default value written first nor a check of the room for each.
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    size_t vertexCount_ = 0, indexCount_ = 0;
    std::vector<Batch> batches_;
    std::vector<Extent> extents_;

    // Of the drawable being recorded.
    Affine toScreen_;
    float pixelsPerUnit_ = 1;
    Color tint_;
    Material material_;
    Rect clip_;
    Vertex blank_{};
    Rect opaque_;
    Bitmap::Pixel opaqueColor_{};
    bool plain_ = true;
};

}  // namespace dm
