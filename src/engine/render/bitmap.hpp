#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace dm {

/// Pixels in memory: rows from the top, alpha premultiplied.
struct Bitmap {
    using Pixel = std::array<uint8_t, 4>;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    /// From the bytes of a PNG or JPEG file; none when they are damaged or absurdly large.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    bool SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    Bitmap Halved() const;
    /// One pixel larger on each side, repeating the edge, so that filtering never reaches a neighbour in the atlas.
    Bitmap Padded() const;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace dm
