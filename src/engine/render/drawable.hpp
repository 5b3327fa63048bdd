#pragma once

#include <compare>
#include <optional>

#include "base/math.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class DrawList;

/// From back to front. `System` is for what the device itself shows above the game.
enum class SortingLayer : uint8_t { Background, Default, UI, superLayer, Superlayer3, Overlay, System };

/// Decides both drawing and hits; among equals, the later in the tree is in front.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

/// Recolours a picture.
struct Material {
    static constexpr Material Grey() { return {.saturation = 0}; }

    float hueShift = 0;
    float saturation = 1;
    float brightness = 1;
    /// Washes the picture towards white, from 0 to 1.
    float shine = 0;

    bool operator==(const Material&) const = default;
};

/// Something that has a place in the draw order.
class Drawable : public Component {
public:
    /// Multiplies whatever is drawn.
    Color color;
    /// Whether it catches the pointer.
    bool raycastTarget = false;
    /// None takes that of the canvas or group above.
    std::optional<Sorting> sorting;
    /// Shown only inside the `SpriteMask` whose range holds its sorting.
    bool masked = false;

    void SetAlpha(float alpha) { color.a = alpha; }

    /// Draws in the node's own space.
    virtual void Draw(DrawList&) {}
    /// In the node's own space; the node's rectangle unless overridden.
    virtual Rect Bounds() const;
    virtual bool Contains(Vec2 local) const { return Bounds().Contains(local); }

    void Present(Presentation& presentation) override;
};

}  // namespace dm
