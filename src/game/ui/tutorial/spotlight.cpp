/*
 * Builds the shapes of two overlays out of plain quads: a filled rectangle with up to two round
 * holes, and a ring. For the holes, the rectangle is cut into horizontal bands, and each band is
 * filled from left to right around the gaps that the holes leave in it. The cuts must be complete
 * before a band is filled, and both the cuts and the resulting rectangles live in members that
 * each pass refills.
 */
#include "game/ui/tutorial/spotlight.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"

namespace dm {
namespace {

// Lengths this small count as nothing: such a hole is left out, such close cuts become one, and
// such narrow slivers are not filled.
constexpr float Hair = 0.01f;
constexpr int FewestBands = 8, FewestSegments = 12;

void AddQuad(DrawList& list, const DrawList::Corners& corners) {
    static constexpr int Triangles[] = {0, 1, 2, 0, 2, 3};
    const MeshVertex vertices[] = {{corners[0]}, {corners[1]}, {corners[2]}, {corners[3]}};
    list.AddMesh(vertices, Triangles);
}

}  // namespace

Qor_SpotlightOverlay::Qor_SpotlightOverlay(Color color) : Image({}, Fit::Stretch, color) {
    raycastTarget = true;
}

void Qor_SpotlightOverlay::SetDualHole(Vec2 firstCenter, float firstRadius, Vec2 secondCenter, float secondRadius) {
    _holes = {{{firstCenter, firstRadius}, {secondCenter, secondRadius}}};
}

std::span<const Rect> Qor_SpotlightOverlay::Cover() {
    cover_.clear();
    const Rect rect = Bounds();
    if (rect.IsEmpty()) return {};
    CutIntoBands(rect);
    for (size_t i = 1; i < _yCuts.size(); ++i) FillBand({{rect.min.x, _yCuts[i - 1]}, {rect.max.x, _yCuts[i]}});
    return cover_;
}

void Qor_SpotlightOverlay::CutIntoBands(const Rect& rect) {
    // Both edges are always cuts, so without holes a single band covers the whole rectangle.
    _yCuts.assign({rect.min.y, rect.max.y});
    const int bands = std::max(FewestBands, circleSegments);
    for (const auto& [center, radius] : _holes) {
        if (radius <= Hair) continue;
        for (int i = 0; i <= bands; ++i) {
            const float y = Lerp(center.y - radius, center.y + radius, static_cast<float>(i) / bands);
            // Cuts of a hole that reaches past the rectangle all land on its edge, where the
            // merging below reduces them to one.
            _yCuts.push_back(std::clamp(y, rect.min.y, rect.max.y));
        }
    }
    std::ranges::sort(_yCuts);
    _yCuts.erase(
        std::unique(_yCuts.begin(), _yCuts.end(), [](float a, float b) { return b - a < Hair; }), _yCuts.end());
}

// Within a band, a hole is as wide as it is at the band's middle.
void Qor_SpotlightOverlay::FillBand(const Rect& band) {
    std::array<std::pair<float, float>, 2> gaps;
    size_t count = 0;
    for (const auto& [center, radius] : _holes) {
        const float rise = band.Center().y - center.y;
        if (radius <= Hair || std::abs(rise) >= radius) continue;
        // Half the chord at that height: a radius of 5 at a rise of 3 reaches 4 to each side. The
        // test above keeps the root's argument positive.
        const float reach = std::sqrt(radius * radius - rise * rise);
        gaps[count++] = {center.x - reach, center.x + reach};
    }
    // The sweep below runs left to right, so the gap that starts first must come first.
    if (count == 2 && gaps[1] < gaps[0]) std::swap(gaps[0], gaps[1]);

    float x = band.min.x;
    const auto fillTo = [&](float end) {
        if (end > x + Hair) cover_.push_back({{x, band.min.y}, {end, band.max.y}});
    };
    for (const auto& [start, end] : std::span(gaps).first(count)) {
        fillTo(std::min(start, band.max.x));
        // Never steps back, so overlapping holes work: after a gap from 0 to 10, one from 2 to 5
        // leaves x at 10.
        x = std::max(x, end);
    }
    fillTo(band.max.x);
}

void Qor_SpotlightOverlay::Draw(DrawList& list) {
    for (const auto& [min, max] : Cover()) AddQuad(list, {min, {max.x, min.y}, max, {min.x, max.y}});
}

void Qor_PlayAreaTutorialRingGraphic::Draw(DrawList& list) {
    const Vec2 size = GetNode().Size();
    // In a node of 100 by 60, a thickness of 14 gives radii of 30 and 16. A thickness beyond the
    // outer radius fills the disc.
    const float outer = std::min(size.x, size.y) / 2, inner = std::max(0.f, outer - thickness);
    const int count = std::max(FewestSegments, segments);
    const auto spoke = [&](int i) { return Vec2(std::cos(2 * Pi * i / count), std::sin(2 * Pi * i / count)); };
    for (int i = 0; i < count; ++i) {
        const Vec2 from = spoke(i), to = spoke(i + 1);
        AddQuad(list, {from * outer, to * outer, to * inner, from * inner});
    }
}

}  // namespace dm
