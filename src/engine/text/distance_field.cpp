#include "engine/text/distance_field.hpp"

#include <algorithm>
#include <cmath>

namespace dm {
namespace {

constexpr float Far = 1e6f;

/// Turns squared distances at seed pixels into those to the nearest seed, along one axis and no further than `reach`.
void Spread(std::vector<float>& squared, int stride, int reach) {
    const std::vector<float> seeds = squared;
    const int count = static_cast<int>(squared.size());
    for (int step = 1; step <= reach; ++step) {
        const int offset = step * stride;
        const auto cost = static_cast<float>(step * step);
        for (int i = offset; i < count; ++i) squared[i] = std::min(squared[i], seeds[i - offset] + cost);
        for (int i = offset; i < count; ++i) squared[i - offset] = std::min(squared[i - offset], seeds[i] + cost);
    }
}

}  // namespace

// A margin as wide as the reach keeps a row's seeds from spreading round into the next row's glyph pixels.
Bitmap DistanceField(const uint8_t* coverage, int width, int height, int pitch, float reach) {
    const int margin = static_cast<int>(std::ceil(reach));
    Bitmap field(width + 2 * margin, height + 2 * margin);
    std::vector<float> toInside(field.pixels.size(), Far), toOutside(field.pixels.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t covered = coverage[y * pitch + x];
            if (covered == 0) continue;
            const float depth = static_cast<float>(covered) / 255 - 0.5f;
            const int i = (y + margin) * field.width + x + margin;
            toInside[i] = depth < 0 ? depth * depth : 0;
            toOutside[i] = covered == 255 ? Far : depth > 0 ? depth * depth : 0;
        }
    }
    for (auto* squared : {&toInside, &toOutside}) {
        Spread(*squared, 1, margin);
        Spread(*squared, field.width, margin);
    }
    for (size_t i = 0; i < field.pixels.size(); ++i) {
        const float outside = std::sqrt(toInside[i]) - std::sqrt(toOutside[i]);
        field.pixels[i].fill(static_cast<uint8_t>(std::clamp(0.5f - outside / (2 * reach), 0.f, 1.f) * 255 + 0.5f));
    }
    return field;
}

}  // namespace dm
