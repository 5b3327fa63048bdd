/*
 * Works out how far a sprite must grow for block compression, pads it and saves it as a PNG.
 * ConvertEach takes each sprite through reading, measuring, padding and saving, and the two public
 * conversions differ just in whether it measures with ForBlocks or ForCompressedSize. The
 * measuring functions and Pad touch no files; the notes that come with a size are printed by
 * ConvertEach.
 */
#include "asset_tools/padding.hpp"

#include <iostream>
#include <stdexcept>

#include <fmt/core.h>

#include "base/files.hpp"

namespace dm::asset_tools {
namespace {

// 130 with a ratio of 4 leaves 2, so it becomes 130 + 4 - 2 = 132. The callers check the ratio
// first, as 0 would divide by zero.
int RoundUp(int value, int ratio) {
    return value % ratio == 0 ? value : value + ratio - value % ratio;
}

void RequirePositive(int value, const char* what) {
    if (value <= 0) throw std::invalid_argument(fmt::format("{} must be positive, not {}", what, value));
}

}  // namespace

Padding ForBlocks(glm::ivec2 size, int ratio) {
    RequirePositive(ratio, "The block size");
    Padding padding{size};
    if (size.x % ratio != 0) {
        padding.size.x = RoundUp(size.x, ratio);
        padding.notes = {fmt::format("Width : {}", size.x), fmt::format("Target Width : {}", padding.size.x)};
    }
    if (size.y % ratio != 0) {
        padding.size.y = RoundUp(size.y, ratio);
        padding.notes.push_back(fmt::format("Height : {}", size.y));
        padding.notes.push_back(fmt::format("Target Height : {}", padding.size.y));
    }
    padding.needed = padding.size != size;
    return padding;
}

Padding ForCompressedSize(glm::ivec2 size, int target, int ratio) {
    RequirePositive(ratio, "The block size");
    RequirePositive(target, "The compressed size");
    // Stops a zero side before the scaling divides by the longer one.
    RequirePositive(std::min(size.x, size.y), "A side of the sprite");
    const glm::ivec2 scaled =
        size.x >= size.y ? glm::ivec2(target, size.y * target / size.x) : glm::ivec2(size.x * target / size.y, target);
    Padding padding{size};
    // When both scaled sides fit, the sprite keeps its own size, whether or not that is a multiple
    // of the ratio.
    if (scaled.x % ratio == 0 && scaled.y % ratio == 0) return padding;
    // A side scaled down to nothing cannot be grown in proportion.
    RequirePositive(std::min(scaled.x, scaled.y), "A scaled side of the sprite");
    if (scaled.x % ratio != 0) {
        const int rounded = RoundUp(scaled.x, ratio);
        // The width that scales to the rounded one while the height keeps its scale: 600x1000 at
        // 512 scales to 307x512, and 1000 * 308 / 512 is 601.
        padding.size.x = size.y * rounded / scaled.y;
        padding.notes.push_back(fmt::format("Width : {}", scaled.x));
        padding.notes.push_back(fmt::format("Target Width : {}", rounded));
        padding.notes.push_back(fmt::format("Final Width : {}", padding.size.x));
    }
    if (scaled.y % ratio != 0) {
        const int rounded = RoundUp(scaled.y, ratio);
        // Uses the sprite's own width, not the padded one, so the two sides do not compound:
        // 1000x600 at 510 scales to 510x306 and ends as 1003x603.
        padding.size.y = size.x * rounded / scaled.x;
        padding.notes.push_back(fmt::format("Height : {}", scaled.y));
        padding.notes.push_back(fmt::format("Target Height : {}", rounded));
        padding.notes.push_back(fmt::format("Final Width : {}", padding.size.y));
    }
    // Whole-number division can give the old size back, as for 3x3 at 10, where 3 * 12 / 10 is 3:
    // there are notes then, but nothing to pad.
    padding.needed = padding.size != size;
    return padding;
}

authoring::Raster Pad(const authoring::Raster& picture, glm::ivec2 size) {
    authoring::Raster padded(size);
    // Rows are counted from the bottom, as the texture's own coordinates are, so the new rows go on top.
    for (int row = 0; row < std::min(size.y, picture.height); ++row) {
        // Bounded by the smaller of the two sizes, so a smaller target cuts off the top and the
        // right.
        for (int x = 0; x < std::min(size.x, picture.width); ++x)
            padded.At(x, size.y - 1 - row) = picture.At(x, picture.height - 1 - row);
    }
    return padded;
}

void Qor_SpriteCompressionResolutionConverter::Convert(const std::filesystem::path& folder) const {
    ConvertEach(folder, false);
}

// Needs targetCompressionSize to be set: its default of 0 makes ForCompressedSize throw.
void Qor_SpriteCompressionResolutionConverter::ConvertSpritesAccordingToTargetResolution(
    const std::filesystem::path& folder) const {
    ConvertEach(folder, true);
}

// Stops at the first sprite that fails; those saved before it stay.
void Qor_SpriteCompressionResolutionConverter::ConvertEach(const std::filesystem::path& folder, bool compressed) const {
    for (const std::filesystem::path& sprite : spritesToConvert) {
        const std::string png = ReadFile(sprite);
        // Empty bytes skip the decoder and give an empty raster, which the check below turns into
        // an error.
        const authoring::Raster picture = png.empty() ? authoring::Raster() : authoring::Raster::FromPng(png);
        if (picture.width <= 0 || picture.height <= 0)
            throw std::invalid_argument(sprite.string() + " is not a PNG picture");
        const glm::ivec2 size(picture.width, picture.height);
        const Padding padding = compressed ? ForCompressedSize(size, targetCompressionSize, targetDividableRatio)
                                           : ForBlocks(size, targetDividableRatio);
        for (const std::string& note : padding.notes) std::cout << note << "\n";
        // A sprite that already fits is not copied to the folder. Sprites of the same name from
        // two folders share one output file, and the later one replaces the earlier.
        if (padding.needed) SaveTextureAsPNG(Pad(picture, padding.size), folder / (sprite.stem().string() + ".png"));
    }
}

void Qor_SpriteCompressionResolutionConverter::SaveTextureAsPNG(
    const authoring::Raster& texture, const std::filesystem::path& fullPath) {
    const std::string bytes = texture.Png();
    if (!ReplaceFile(fullPath, bytes)) throw std::runtime_error("Cannot write " + fullPath.string());
    std::cout << bytes.size() / 1024 << "Kb was saved as: " << fullPath.string() << "\n";
}

}  // namespace dm::asset_tools
