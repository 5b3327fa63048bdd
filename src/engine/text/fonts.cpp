/*
 * Turns a line of characters into placed glyphs, and each glyph into a distance-field picture.
 * Shape picks a face for every character and lets raqm lay out the line; its results name the face
 * by index, and GlyphOf takes that index to render and keep the picture. Both share one library
 * object, made on first use, which opens font files as they are needed. Nothing here locks, so
 * calls must not overlap between threads.
 */
#include "engine/text/fonts.hpp"

#include <array>
#include <map>
#include <memory>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <raqm.h>

#include "engine/assets/assets.hpp"
#include "engine/text/distance_field.hpp"

namespace dm::Fonts {
namespace {

constexpr int PixelsPerEm = 64;
// FreeType and raqm give lengths in 64ths of a pixel, so an advance of 2048 is 32 pixels, or half
// an em.
constexpr float FixedPointEm = PixelsPerEm * 64;
/// The two `Font`s, then the fallbacks in the order they are tried.
constexpr std::array FaceFiles = {"display.woff", "body.woff", "arabic.ttf", "sans.ttf", "symbols.ttf"};
constexpr int FirstFallback = 2;

class Library {
public:
    Library() { FT_Init_FreeType(&library_); }
    // This also releases the faces opened from the library.
    ~Library() { FT_Done_FreeType(library_); }

    FT_Face Face(int index) {
        FT_Face& face = faces_[index];
        if (face) return face;
        const auto file = Assets::PathOf("fonts") / FaceFiles[index];
        if (FT_New_Face(library_, file.c_str(), 0, &face) != 0)
            throw std::runtime_error("Cannot read the font " + file.string());
        FT_Set_Pixel_Sizes(face, 0, PixelsPerEm);
        return face;
    }

    int IndexOf(FT_Face face) const { return static_cast<int>(std::ranges::find(faces_, face) - faces_.begin()); }

    // FreeType answers 0 for a character that a face lacks. Fallbacks are opened one by one until
    // one has it.
    FT_Face FaceFor(char32_t character, Font font) {
        FT_Face preferred = Face(static_cast<int>(font));
        if (FT_Get_Char_Index(preferred, character)) return preferred;
        for (int index = FirstFallback; index < std::ssize(FaceFiles); ++index) {
            if (FT_Get_Char_Index(Face(index), character)) return Face(index);
        }
        return preferred;
    }

    // Map entries do not move, so a reference from GlyphOf outlasts later insertions.
    std::map<std::pair<int, unsigned>, Glyph> glyphs;

private:
    FT_Library library_ = nullptr;
    std::array<FT_Face, FaceFiles.size()> faces_{};
};

Library& TheLibrary() {
    static Library library;
    return library;
}

Glyph Render(FT_Face face, unsigned index) {
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || face->glyph->bitmap.width == 0)
        return {};
    const FT_Bitmap& coverage = face->glyph->bitmap;
    const glm::ivec2 size(coverage.width, coverage.rows);
    // Must equal the margin that DistanceField adds: a reach of 14.08 pixels gives 15, so a 30 by
    // 40 glyph gets a 60 by 70 field.
    const int margin = static_cast<int>(std::ceil(FieldReach * PixelsPerEm));

    const Vec2 topLeft(face->glyph->bitmap_left - margin, face->glyph->bitmap_top + margin), extent(size + 2 * margin);
    const Rect pixels{topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)};
    return {Sprite(DistanceField(coverage.buffer, size.x, size.y, coverage.pitch, FieldReach * PixelsPerEm)),
        {pixels.min / Vec2(PixelsPerEm), pixels.max / Vec2(PixelsPerEm)}};
}

}  // namespace

std::vector<ShapedGlyph> Shape(std::u32string_view line, Font font) {
    if (line.empty()) return {};
    Library& library = TheLibrary();
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), reinterpret_cast<const uint32_t*>(line.data()), line.size());
    for (size_t i = 0; i < line.size(); ++i)
        raqm_set_freetype_face_range(shaper.get(), library.FaceFor(line[i], font), i, 1);
    // The same flag as in Render, so that advances match the drawn shapes.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);

    size_t count = 0;
    // The array belongs to the shaper and is copied below before that goes. A failed layout gives
    // no glyphs.
    const raqm_glyph_t* glyphs = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;
    std::vector<ShapedGlyph> shaped;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        shaped.push_back({library.IndexOf(glyph.ftface), glyph.index, glyph.cluster,
            Vec2(glyph.x_offset, glyph.y_offset) / FixedPointEm, static_cast<float>(glyph.x_advance) / FixedPointEm});
    }
    return shaped;
}

const Glyph& GlyphOf(const ShapedGlyph& shaped) {
    const auto [entry, isNew] = TheLibrary().glyphs.try_emplace({shaped.face, shaped.index});
    if (isNew) entry->second = Render(TheLibrary().Face(shaped.face), shaped.index);
    return entry->second;
}

}  // namespace dm::Fonts
