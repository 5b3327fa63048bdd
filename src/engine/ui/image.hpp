#pragma once

#include "engine/render/drawable.hpp"
#include "engine/render/sprite.hpp"

namespace dm {

/// A sprite that fills its node's rectangle; with none, plain colour.
class Image : public Drawable {
public:
    enum class Fit {
        /// Or sliced, if the picture has a border.
        Stretch,
        /// As large as fits with its own proportions. An image with no sprite shows nothing.
        Contain,
        /// With its own proportions, cropped to the rectangle.
        Cover,
        Tile,
    };
    /// Which way a partial `fillAmount` grows. `Radial` is clockwise from the top.
    enum class Fill { Rightwards, Leftwards, Upwards, Downwards, Radial };

    explicit Image(Sprite sprite = {}, Fit fit = Fit::Stretch, Color color = {});

    Sprite sprite;
    Fit fit;
    Fill fill = Fill::Rightwards;
    float fillAmount = 1;
    /// The picture shows nothing outside the ellipse within it, as a glow does: only that is drawn, whole.
    bool round = false;
    Material material;

    void Draw(DrawList& list) override;

private:
    void DrawTiles(DrawList& list, const Rect& rect) const;
    void DrawPartly(DrawList& list, const Rect& rect) const;
    void DrawSector(DrawList& list, const Rect& rect) const;
};

}  // namespace dm
