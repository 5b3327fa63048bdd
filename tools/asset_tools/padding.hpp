#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "level_author/raster.hpp"

/// Sprite sizes that a block compression takes: each side a multiple of the block's size.
namespace dm::asset_tools {

/// What was changed, as lines for the log.
struct Padding {
    glm::ivec2 size;
    std::vector<std::string> notes;
    /// When the size already fits, nothing needs doing.
    bool needed = false;
};

/// Rounds each side that is not a multiple of `ratio` up to the next one. `ratio` must be positive.
Padding ForBlocks(glm::ivec2 size, int ratio);
/// The same, for the sprite as it will be shown once its longer side is `target`: the scaled sides are rounded up,
/// and the size grows by as much as they did. Both must be positive.
Padding ForCompressedSize(glm::ivec2 size, int target, int ratio);
/// The picture at its bottom left, with transparent black above it and to its right.
authoring::Raster Pad(const authoring::Raster& picture, glm::ivec2 size);

/// Pads sprites into a folder, under their own names, for the block size or for a compressed size. What it does is
/// said on standard output.
struct Qor_SpriteCompressionResolutionConverter {
    std::vector<std::filesystem::path> spritesToConvert;
    int targetDividableRatio = 4, targetCompressionSize = 0;

    void Convert(const std::filesystem::path& folder) const;
    void ConvertSpritesAccordingToTargetResolution(const std::filesystem::path& folder) const;
    /// Says the size in whole kilobytes.
    static void SaveTextureAsPNG(const authoring::Raster& texture, const std::filesystem::path& fullPath);

private:
    void ConvertEach(const std::filesystem::path& folder, bool compressed) const;
};

}  // namespace dm::asset_tools
