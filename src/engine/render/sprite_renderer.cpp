#include "engine/render/sprite_renderer.hpp"

#include "engine/render/picture.hpp"
#include "engine/scene/node.hpp"

namespace dm {
namespace {

Clip ClipOf(const Node& node, float cornerRadius, const Presentation& presentation) {
    const Affine toScreen = presentation.worldToScreen * node.LocalToWorld();
    return {toScreen.Bounds(node.LocalRect()), cornerRadius * glm::length(toScreen.x)};
}

}  // namespace

SpriteRenderer::SpriteRenderer(Sprite sprite, std::optional<Sorting> sorting) : sprite(std::move(sprite)) {
    this->sorting = sorting;
}

Rect SpriteRenderer::Bounds() const {
    return Rect::FromCenter({}, size.value_or(sprite.Size() / CanvasUnitsPerWorldUnit));
}

Rect SpriteRenderer::WorldBounds() const {
    return GetNode().LocalToWorld().Bounds(Bounds());
}

// Drawn in canvas units, in which borders and shapes are measured. A picture with neither is stretched over the same
// rectangle in any units, so it is drawn in the node's own, with no second placement to work out.
void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    list.Recolour(material);
    if (const Picture& picture = *sprite.GetPicture(); !picture.shape && picture.border == Insets())
        return list.Add(sprite, Bounds());
    list.Add(sprite, Rect::FromCenter({}, Bounds().Size() * CanvasUnitsPerWorldUnit), {},
        Affine::From({}, 0, Vec2(1 / CanvasUnitsPerWorldUnit)));
}

void SortingGroup::Present(Presentation& presentation) {
    presentation.state.sorting = sorting;
    presentation.state.group = static_cast<int>(presentation.items.size()) + 1;
}

void SpriteMask::Present(Presentation& presentation) {
    presentation.masks.push_back({ClipOf(GetNode(), cornerRadius, presentation), back, front});
}

void ClipMask::Present(Presentation& presentation) {
    presentation.state.clip = ClipOf(GetNode(), cornerRadius, presentation).Within(presentation.state.clip);
}

}  // namespace dm
