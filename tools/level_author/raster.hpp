#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "base/math.hpp"

namespace dm::authoring {

/// Red, green and blue from 0 to 1.
using Rgb = glm::vec3;

/// From "#rrggbb".
Rgb ParseRgb(std::string_view text);
float Lightness(Rgb colour);

/// Where a picture is drawn: y down, degrees clockwise.
struct Pose {
    Vec2 centre, size;
    float rotation = 0;
    bool mirrored = false;

    /// Where a point of the picture lands; its corners are at -0.5 and 0.5.
    Vec2 Place(Vec2 point) const;
};

/// Pixels in memory: rows from the top, alpha premultiplied.
struct Raster {
    struct Pixel {
        uint8_t b = 0, g = 0, r = 0, a = 0;

        Rgb Colour() const { return a ? Rgb(r, g, b) / static_cast<float>(a) : Rgb(); }
        bool IsSolid() const { return a >= 160; }
        bool operator==(const Pixel&) const = default;
    };

    Raster() = default;
    explicit Raster(glm::ivec2 size, Pixel fill = {0, 0, 0, 0})
        : width(size.x), height(size.y), pixels(size.x * size.y, fill) {}
    static Raster FromPng(std::string_view png);
    std::string Png() const;

    Vec2 Size() const { return {width, height}; }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    void Draw(const Raster& picture, const Pose& pose);
    Raster Resized(Vec2 size) const;
    /// Without its empty margins.
    Raster Trimmed() const;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace dm::authoring
