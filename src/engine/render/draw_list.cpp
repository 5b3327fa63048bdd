/*
 * Turns the drawables, in draw order, into one array of vertices and one of indices, split into
 * batches that share a texture. Record sets the tint, clip, material and transform of a drawable
 * and calls its Draw, which calls back into the Add methods. Those reserve room with NewVertices
 * and NewIndices, fill it, and then call Extend to count the new indices into a batch. Record also
 * notes where each drawable's share ends, its largest opaque rectangle and whether all of it is
 * plain.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <limits>

#include "base/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/textures.hpp"
#include "engine/scene/node.hpp"

namespace dm {
namespace {

constexpr Color ShadowColor = Color::Hex(0x2a1405, 0.25f);
constexpr size_t PrefetchAhead = 8, CacheLine = 64;

// Lower left, lower right, upper right, upper left. AddQuad relies on this order for its triangles
// and for which corners take the bottom colour.
DrawList::Corners CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// Rounds to the nearest after clamping: 0.5 gives 128, and anything above 1 gives 255.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

Rect Shifted(const Rect& rect, float dy) {
    return {rect.min + Vec2(0, dy), rect.max + Vec2(0, dy)};
}

}  // namespace

void DrawList::Record(std::span<const SortingLayer> layers) {
    // Only the counts go back to zero. The arrays keep their size, so that later frames reuse the
    // memory.
    vertexCount_ = indexCount_ = 0;
    batches_.clear();
    extents_.clear();
    textures_.BeginFrame();

    const Affine worldToScreen = Camera::WorldToScreen();
    const std::vector<DrawItem>& items = CollectDrawOrder();
    for (size_t each = 0; each < items.size(); ++each) {
        const DrawItem& item = items[each];
        // The drawables and their nodes lie all over the heap: fetching them ahead takes the wait for memory out of
        // the loop, the node's once its drawable, fetched earlier, is in.
        if (each + PrefetchAhead < items.size()) {
            const char* ahead = reinterpret_cast<const char*>(items[each + PrefetchAhead].drawable);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + CacheLine);
        }
        if (each + PrefetchAhead / 2 < items.size()) {
            const char* node = reinterpret_cast<const char*>(&items[each + PrefetchAhead / 2].drawable->GetNode());
            __builtin_prefetch(node);
            __builtin_prefetch(node + CacheLine);
        }
        // With no layers given, every layer is recorded.
        if (!layers.empty() && std::ranges::find(layers, item.state.sorting.layer) == layers.end()) continue;
        Drawable& drawable = *item.drawable;
        tint_ = drawable.color.WithAlpha(drawable.color.a * item.state.alpha);
        clip_ = item.state.clip.rect;
        SetTransform(worldToScreen * drawable.GetNode().LocalToWorld());
        // A node scaled to nothing has no pixels per unit, and the Add methods divide by that
        // number.
        if (tint_.a <= 0 || clip_.IsEmpty() || pixelsPerUnit_ == 0) continue;

        const Vec2 center = clip_.Center(), half = clip_.Size() / 2.f;
        // The clip travels as its centre and half its size, in screen pixels, with a radius that
        // never exceeds the shorter half.
        blank_.clip = {center.x, center.y, half.x, half.y};
        blank_.clipRadius = std::min({item.state.clip.radius, half.x, half.y});
        // Set afresh for each drawable, since Recolour may have replaced it during the Draw
        // before.
        material_ = item.state.material;
        const size_t drawnBefore = vertexCount_;
        opaque_ = {};
        plain_ = true;
        Attempt("", [&] { drawable.Draw(*this); });
        // Written in its place, for the same reason as a quad's corners.
        if (vertexCount_ > drawnBefore) {
            Extent& extent = extents_.emplace_back();
            extent.drawable = &drawable;
            // Only the ends are kept: a share begins where the one before it ends, the first at 0.
            // A drawable that wrote no vertices gets no extent, so extents do not match the draw
            // items one to one.
            extent.vertexEnd = static_cast<uint32_t>(vertexCount_);
            extent.indexEnd = static_cast<uint32_t>(indexCount_);
            extent.opaque = opaque_;
            extent.opaqueColor = opaqueColor_;
            extent.plain = plain_;
        }
    }
}

void DrawList::SetTransform(const Affine& toScreen) {
    toScreen_ = toScreen;
    // The side of the square that a unit square's area would fill on screen: a stretch of 2 by 8
    // gives 4. The absolute value lets mirrored nodes through.
    pixelsPerUnit_ = std::sqrt(std::abs(toScreen.Determinant()));
}

void DrawList::Recolour(const Material& material) {
    // A default material leaves the one from the draw order in force.
    if (material != Material()) material_ = material;
}

void DrawList::Add(const Sprite& sprite, const Rect& rect, Color tint) {
    if (rect.IsEmpty() || !IsOnScreen(rect)) return;
    Picture* picture = sprite.GetPicture();
    if (!picture)
        AddTextured(textures_.White(), rect, Whole, tint);
    else if (picture->shape)
        AddShape(*picture->shape, rect, tint);
    else if (picture->border != Insets())
        AddSliced(*picture, rect, tint);
    else
        AddPart(sprite, rect, Whole, tint);
    // Only plain colour is noted: a picture may have clear pixels, and a shape has rounded
    // corners.
    if (!picture) NoteOpaque(rect, tint);
}

// Plain colour, unturned and unrecoloured, at full alpha and clipped square, hides what lies under it.
void DrawList::NoteOpaque(const Rect& rect, Color tint) {
    // The bounds of a turned rectangle would take in corners that it does not fill.
    const bool unturned = toScreen_.x.y == 0 && toScreen_.y.x == 0;
    // Alpha is judged as the byte that will be drawn, with the drawable's own tint in it: 0.999
    // packs to 255 and counts as full, 0.99 packs to 252 and does not.
    if (!unturned || Pack({1, 1, 1, tint.a})[3] != 255 || material_ != Material() || blank_.clipRadius > 0) return;
    const Rect shown = toScreen_.Bounds(rect).Intersection(clip_);
    // One rectangle is kept for each drawable, the largest by area. Smaller ones are not joined to
    // it, as their union need not be a rectangle.
    if (!shown.IsEmpty() && (opaque_.IsEmpty() || shown.Width() * shown.Height() > opaque_.Width() * opaque_.Height()))
        std::tie(opaque_, opaqueColor_) = std::pair(shown, Pack(tint));
}

// The placement applies inside the current transform, which is put back afterwards for the
// drawable's next calls. The clip stays as it was.
void DrawList::Add(const Sprite& sprite, const Rect& rect, Color tint, const Affine& placement) {
    const Affine outer = toScreen_;
    const float outerPixels = pixelsPerUnit_;
    SetTransform(outer * placement);
    if (pixelsPerUnit_ > 0) Add(sprite, rect, tint);
    std::tie(toScreen_, pixelsPerUnit_) = std::pair(outer, outerPixels);
}

void DrawList::AddPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color tint) {
    Picture* picture = sprite.GetPicture();
    // Without a picture to take a part of, the whole rectangle is drawn. Add does not come back
    // here in these cases, so the two cannot call each other forever.
    if (!picture || picture->shape) return Add(sprite, rect, tint);
    if (rect.IsEmpty()) return;
    // Picture pixels for each screen pixel: half of a picture 200 wide, drawn 50 screen pixels
    // wide, gives 2. A mirrored part has a negative size, hence the absolute value. The axis with
    // the fewer pixels to spare decides.
    const Vec2 density = picture->pixels * glm::abs(part.Size()) / (rect.Size() * pixelsPerUnit_);
    AddTextured(textures_.Resolve(*picture, std::min(density.x, density.y)), rect, part, tint);
}

void DrawList::AddRound(const Sprite& sprite, const Rect& rect, Color tint) {
    // Its edges touch the ellipse at the middle of each side of the rectangle, so that every corner lies on a side.
    constexpr int Sides = 16;
    Picture* picture = sprite.GetPicture();
    if (!picture || picture->shape || picture->border != Insets()) return Add(sprite, rect, tint);
    if (rect.IsEmpty() || !IsOnScreen(rect)) return;
    const Vec2 density = picture->pixels / (rect.Size() * pixelsPerUnit_);
    const TextureRegion& region = textures_.Resolve(*picture, std::min(density.x, density.y));

    // Read before NewVertices moves the count on, as the indices need the number of the first new
    // vertex.
    const auto first = static_cast<uint32_t>(vertexCount_);
    Vertex vertex = TexturedVertex();
    vertex.color = Pack(tint);
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // About 0.51. The first corner, at 11.25 degrees, comes to (1, 0.6) of the rectangle and the
    // last to (1, 0.4), so the edge between them lies along the right side.
    const float reach = 0.5f / std::cos(Pi / Sides);
    Vertex* written = NewVertices(Sides);
    for (int corner = 0; corner < Sides; ++corner) {
        const float angle = 2 * Pi * (static_cast<float>(corner) + 0.5f) / Sides;
        // Rounding could put a corner a hair outside, where it would sample beyond the picture's
        // region.
        const Vec2 part = glm::clamp(0.5f + reach * Vec2(std::cos(angle), std::sin(angle)), 0.f, 1.f);
        vertex.position = toScreen_.Point(glm::mix(rect.min, rect.max, part));
        vertex.uv = glm::mix(region.uv.min, region.uv.max, part);
        *written++ = vertex;
        low = glm::min(low, vertex.position), high = glm::max(high, vertex.position);
    }
    uint32_t* index = NewIndices((Sides - 2) * 3);
    // A fan from the first corner: 16 corners make 14 triangles, 42 indices.
    for (uint32_t corner = 1; corner + 1 < Sides; ++corner) {
        for (const uint32_t each : {0u, corner, corner + 1}) *index++ = first + each;
    }
    Extend(region.texture, (Sides - 2) * 3,
        vertex.mode == static_cast<float>(Vertex::Textured) && IsClearOfClip({low, high}));
}

void DrawList::AddSliced(Picture& picture, const Rect& rect, Color tint) {
    const Vec2 low(picture.border.left, picture.border.bottom), high(picture.border.right, picture.border.top);
    // How often both borders fit in the rectangle. The floor keeps a picture with no border along
    // an axis from dividing by zero.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1e-3f));
    // One factor for both axes keeps the corners in proportion. Borders of 10 and 10 in a width of
    // 10 give 0.5: each is drawn 5 wide, and the empty middle is skipped below.
    const float shrink = std::min({1.f, room.x, room.y});
    const Vec2 cuts[] = {rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
    const Vec2 parts[] = {Vec2(0), low / picture.size, 1.f - high / picture.size, Vec2(1)};

    // Borders are drawn at the picture's own scale times the shrink, so the density comes from the
    // picture's size, not from the stretched rectangle.
    const TextureRegion& region =
        textures_.Resolve(picture, picture.pixels.x / (picture.size.x * shrink * pixelsPerUnit_));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            if (!slice.IsEmpty())
                AddTextured(region, slice, {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}}, tint);
        }
    }
}

// Draws from back to front: the shadow, the lip, the face, then the gloss. The lip takes its
// height off the bottom of the rectangle, and the face gets the rest.
void DrawList::AddShape(const Shape& shape, const Rect& rect, Color tint) {
    const Rect face = rect.Inset({.bottom = shape.lipHeight});
    const float radius = std::min({shape.radius, face.Width() / 2, face.Height() / 2});
    // The face hides all but the lowest strip of what lies under it, so no more than that is filled.
    const auto underlay = [&](const Rect& whole, Color color) {
        // The strip ends a radius above the face's lower edge, since the face's rounded corners
        // leave what is beneath in sight up to there.
        AddRoundedRect({.radius = radius, .fill = color}, whole, {whole.min, {whole.max.x, face.min.y + radius}}, tint);
    };
    if (shape.shadow > 0) underlay(Shifted(rect, -shape.shadow), ShadowColor);
    if (shape.lipHeight > 0) underlay(rect, shape.lip);
    AddRoundedRect(shape, face, face, tint);

    if (shape.gloss > 0) {
        const float margin = shape.borderWidth + face.Height() * 0.05f;
        const Rect gleam = face.Inset({margin + radius * 0.2f, margin, margin + radius * 0.2f, face.Height() * 0.52f});
        const Shape white{.radius = radius,
            .fill = Color().WithAlpha(shape.gloss),
            .fillBottom = Color().WithAlpha(shape.gloss * 0.4f)};
        // A face too small for these margins goes without gloss.
        if (!gleam.IsEmpty()) AddRoundedRect(white, gleam, gleam, tint);
    }
}

// Draws one quad for the part in `shown`, while the outline stays that of the whole `rect`. The
// colours blend over the quad, not over `rect`.
void DrawList::AddRoundedRect(const Shape& shape, const Rect& rect, const Rect& shown, Color tint) {
    const Vec2 half = rect.Size() / 2.f * pixelsPerUnit_;
    Vertex vertex = blank_;
    vertex.mode = Vertex::RoundedRect;
    // The border colour rides in the second colour, already tinted.
    vertex.secondColor = Pack(Recoloured(shape.border * tint));
    // Softness and border width share the last number, told apart by sign: a soft shape passes a
    // negative value and has no border.
    vertex.parameters = {half.x, half.y, std::min({shape.radius * pixelsPerUnit_, half.x, half.y}),
        (shape.softness > 0 ? -shape.softness : shape.borderWidth) * pixelsPerUnit_};

    // A pixel more on each side leaves room for the smoothed edge.
    const Rect quad = shown.Inset(Insets::All(-1 / pixelsPerUnit_));
    // In place of texture coordinates, the corners carry their distance in pixels from the centre
    // of `rect`, even when only a strip is shown.
    const Rect offsets{(quad.min - rect.Center()) * pixelsPerUnit_, (quad.max - rect.Center()) * pixelsPerUnit_};
    // Taking the last batch's texture keeps a shape from starting a new batch between two pictures
    // that share one.
    const unsigned anyTexture = batches_.empty() ? textures_.White().texture : batches_.back().texture;
    AddQuad(anyTexture, vertex, CornersOf(quad), offsets, Recoloured(shape.fill * tint),
        Recoloured(shape.fillBottom.value_or(shape.fill) * tint));
}

void DrawList::AddTextured(const TextureRegion& region, const Rect& rect, const Rect& part, Color tint) {
    const Rect uv{glm::mix(region.uv.min, region.uv.max, part.min), glm::mix(region.uv.min, region.uv.max, part.max)};
    AddQuad(region.texture, TexturedVertex(), CornersOf(rect), uv, tint, tint);
}

// The triangles count from the mesh's own first vertex and must stay within its vertices: after
// 100 earlier ones, index 2 becomes 102. Nothing is checked against the screen, and a mesh is
// never marked plain.
void DrawList::AddMesh(std::span<const MeshVertex> vertices, std::span<const int> triangles, const Sprite& sprite) {
    Picture* picture = sprite.GetPicture();
    const TextureRegion& region = picture && !picture->shape ? textures_.Resolve(*picture, 1) : textures_.White();
    const size_t first = vertexCount_;
    uint32_t* index = NewIndices(triangles.size());
    for (const int each : triangles) *index++ = static_cast<uint32_t>(first + each);
    Vertex vertex = TexturedVertex();
    Vertex* written = NewVertices(vertices.size());
    for (const MeshVertex& each : vertices) {
        vertex.position = toScreen_.Point(each.position);
        vertex.uv = glm::mix(region.uv.min, region.uv.max, each.uv);
        vertex.color = Pack(each.color);
        *written++ = vertex;
    }
    Extend(region.texture, triangles.size(), false);
}

// The field must have a picture. Its range is scaled to screen pixels, so it follows the size at
// which the field is drawn.
void DrawList::AddDistanceField(
    const Sprite& field, const Corners& corners, float threshold, float range, Color top, Color bottom) {
    if (!IsOnScreen({glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])})) return;
    Vertex vertex = blank_;
    vertex.mode = Vertex::DistanceField;
    vertex.parameters = {threshold, range * pixelsPerUnit_};
    const TextureRegion& region = textures_.Resolve(*field.GetPicture(), 1);
    AddQuad(region.texture, vertex, corners, region.uv, Recoloured(top), Recoloured(bottom));
}

Vertex DrawList::TexturedVertex() const {
    Vertex vertex = blank_;
    if (material_ == Material()) return vertex;
    vertex.mode = Vertex::Recoloured;
    // The hue's cosine and sine are worked out here, once for each call. Shine has no room left
    // among the four parameters and goes into the alpha of the second colour.
    vertex.parameters = {std::cos(Radians(material_.hueShift)), std::sin(Radians(material_.hueShift)),
        material_.saturation, material_.brightness};
    vertex.secondColor[3] = ToByte(material_.shine);
    return vertex;
}

// Shapes and glyphs have no picture for the shader to recolour. They take a material's saturation and brightness.
Color DrawList::Recoloured(Color color) const {
    if (material_ == Material()) return color;
    // The grey of equal brightness. Pure red gives 0.299, and at saturation 0.5 becomes (0.65,
    // 0.15, 0.15). Saturation above 1 may leave the range, which ToByte clamps later. Alpha is put
    // back unchanged.
    const float grey = color.r * 0.299f + color.g * 0.587f + color.b * 0.114f;
    return (LerpUnclamped(Color{grey, grey, grey}, color, material_.saturation) * material_.brightness)
        .WithAlpha(color.a);
}

// The drawable's tint and alpha come in here, so callers pass colours without them. Applied twice,
// an alpha of 0.5 would come out as 0.25.
Bitmap::Pixel DrawList::Pack(Color color) const {
    const Color tinted = color * tint_;
    return {ToByte(tinted.r), ToByte(tinted.g), ToByte(tinted.b), ToByte(tinted.a)};
}

void DrawList::AddQuad(
    unsigned texture, const Vertex& vertex, const Corners& corners, const Rect& uv, Color top, Color bottom) {
    const auto first = static_cast<uint32_t>(vertexCount_);
    const Corners uvs = CornersOf(uv);
    const Bitmap::Pixel lower = Pack(bottom), upper = top == bottom ? lower : Pack(top);
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // Each corner is written in its place in the list: one put together aside and then copied there would be read
    // whole just after its parts were written, and wait on every one of those writes.
    Vertex* corner = NewVertices(4);
    for (int i = 0; i < 4; ++i, ++corner) {
        *corner = vertex;
        corner->position = toScreen_.Point(corners[i]);
        corner->uv = uvs[i];
        corner->color = i < 2 ? lower : upper;
        low = glm::min(low, corner->position), high = glm::max(high, corner->position);
    }
    // One by one, as a range of six goes through a call to copy memory.
    uint32_t* index = NewIndices(6);
    // Both triangles share the diagonal from the first corner to the third.
    index[0] = first, index[1] = first + 1, index[2] = first + 2;
    index[3] = first, index[4] = first + 2, index[5] = first + 3;
    Extend(texture, 6, vertex.mode == static_cast<float>(Vertex::Textured) && IsClearOfClip({low, high}));
}

// At least doubles the array when it is full: with 998 of 1000 in use, asking for 4 makes it 2000.
// Growing moves the array, so the pointer holds only until the next call. The room may still
// contain an earlier frame's vertices, and the caller must write all of it.
Vertex* DrawList::NewVertices(size_t count) {
    if (vertexCount_ + count > vertices_.size()) vertices_.resize(std::max(vertices_.size() * 2, vertexCount_ + count));
    return vertices_.data() + std::exchange(vertexCount_, vertexCount_ + count);
}

uint32_t* DrawList::NewIndices(size_t count) {
    if (indexCount_ + count > indices_.size()) indices_.resize(std::max(indices_.size() * 2, indexCount_ + count));
    return indices_.data() + std::exchange(indexCount_, indexCount_ + count);
}

// The shader fades a pixel by how far it lies inside the clip's rounded rectangle: no more than half a pixel.
bool DrawList::IsClearOfClip(const Rect& rect) const {
    const Vec2 center(blank_.clip[0], blank_.clip[1]);
    // Leaving out the whole radius on every side avoids the rounded corners without measuring
    // them: with a half width of 50 and a radius of 8, the rectangle must stay within 42 of the
    // centre. Some that the clip would not touch are refused too.
    const Vec2 within = Vec2(blank_.clip[2], blank_.clip[3]) - std::max(blank_.clipRadius, 0.5f);
    return glm::all(glm::lessThanEqual(glm::abs(rect.min - center), within)) &&
           glm::all(glm::lessThanEqual(glm::abs(rect.max - center), within));
}

// Must come after NewIndices, as a new batch's start is found by counting back: with 18 indices in
// the list, 6 of them new, it starts at 12.
void DrawList::Extend(unsigned texture, size_t indexCount, bool plain) {
    if (batches_.empty() || batches_.back().texture != texture)
        batches_.push_back({texture, indexCount_ - indexCount, 0});
    batches_.back().count += indexCount;
    // One piece that is not plain settles it for the whole batch, and separately for the drawable,
    // since a batch may span several drawables and a drawable several batches.
    batches_.back().plain &= plain;
    plain_ &= plain;
}

}  // namespace dm
