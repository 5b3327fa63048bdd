#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/ui/image.hpp"

namespace dm {

/// Covers its rectangle with its colour, but for up to two round holes. It catches taps inside them too.
class Qor_SpotlightOverlay : public Image {
public:
    explicit Qor_SpotlightOverlay(Color color = Color::Black());

    /// How many bands a hole is cut into.
    int circleSegments = 48;

    /// In the node's own space.
    void SetDualHole(Vec2 firstCenter, float firstRadius, Vec2 secondCenter, float secondRadius);
    void ClearHoles() { _holes = {}; }
    /// The rectangles that make up the cover; valid until the next call.
    std::span<const Rect> Cover();

    void Draw(DrawList& list) override;

private:
    struct HoleData {
        Vec2 center{0};
        float radius = 0;
    };

    void CutIntoBands(const Rect& rect);
    void FillBand(const Rect& band);

    std::array<HoleData, 2> _holes;
    // Kept from frame to frame, so that a moving hole allocates nothing.
    std::vector<float> _yCuts;
    std::vector<Rect> cover_;
};

/// The largest ring that fits its rectangle, about the pivot.
class Qor_PlayAreaTutorialRingGraphic : public Drawable {
public:
    float thickness = 14;
    int segments = 96;

    void Draw(DrawList& list) override;
};

}  // namespace dm
