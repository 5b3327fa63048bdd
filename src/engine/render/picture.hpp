#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/bitmap.hpp"
#include "engine/render/sprite.hpp"

namespace dm {

/// Where some pixels lie on the graphics card.
struct TextureRegion {
    unsigned texture = 0;
    /// `min` belongs to the picture's lower left corner.
    Rect uv;
    /// Names this stay on the card; see `Textures`.
    uint32_t lease = 0;
};

/// What the sprites of one name share.
struct Picture {
    /// Each level has half the pixels across of the one before.
    static constexpr int Levels = 5;

    std::string name;
    Vec2 size{128, 128};
    Vec2 pixels;
    /// With one, the picture is drawn in nine slices.
    Insets border;

    // The source is one of these three.
    std::filesystem::path file;
    Bitmap bitmap;
    std::optional<Shape> shape;

    std::array<TextureRegion, Levels> regions;
};

}  // namespace dm
