#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/text/text_style.hpp"

/// Shaping and glyphs. Lengths are in ems.
namespace dm::Fonts {

/// How far a glyph's distance field reaches beyond its edge.
constexpr float FieldReach = 0.22f;

struct Glyph {
    /// None for a blank.
    Sprite field;
    /// Of the field, from the pen.
    Rect bounds;
};

struct ShapedGlyph {
    int face = 0;
    unsigned index = 0;
    /// The character that it came from.
    size_t cluster = 0;
    Vec2 offset;
    float advance = 0;
};

/// The glyphs of one line from left to right, whichever way its scripts run. A character that `font` lacks is taken
/// from a fallback; one that no font has gets index 0.
std::vector<ShapedGlyph> Shape(std::u32string_view line, Font font);

/// Rendered when first asked for, and kept for as long as the program runs.
const Glyph& GlyphOf(const ShapedGlyph& shaped);

}  // namespace dm::Fonts
