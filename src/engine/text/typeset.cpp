/*
 * Turns a rich text into lines, and those into glyphs with positions. The constructor shapes each
 * paragraph and keeps how far every character moves the pen, so that breaking at another width
 * only adds up numbers. `Break` gives ranges of characters, `Extent` measures them, and `Place`
 * shapes each range again for its glyphs, so lines fit only the text they were broken from.
 */
#include "engine/text/typeset.hpp"

#include <algorithm>

namespace dm {
namespace {

// In ems.
constexpr float LineHeight = 1.2f, PictureAdvance = 1.15f;
/// Capitals are about 0.7 em tall, so this centres them in the line.
constexpr float BaselineBelowMiddle = 0.35f;

}  // namespace

Typeset::Typeset(RichText text, Font font) : text_(std::move(text)), font_(font), advances_(text_.characters.size()) {
    for (size_t begin = 0, end; begin < advances_.size(); begin = end + 1) {
        end = std::min(text_.characters.find(U'\n', begin), advances_.size());
        for (const Fonts::ShapedGlyph& glyph : ShapeRange(begin, end)) {
            const RichText::Look& look = text_.LookAt(glyph.cluster);
            // Glyphs that share a cluster add up at one character; a character that no glyph
            // names, such as a line feed, keeps 0.
            advances_[glyph.cluster] += glyph.advance * look.style.size;
            missingGlyphs_ |= glyph.index == 0 && !look.picture;
        }
    }
}

std::vector<Fonts::ShapedGlyph> Typeset::ShapeRange(size_t begin, size_t end) const {
    auto glyphs = Fonts::Shape(std::u32string_view(text_.characters).substr(begin, end - begin), font_);
    for (Fonts::ShapedGlyph& glyph : glyphs) {
        // Shape sees only the piece, while LookAt counts from the start of the text.
        glyph.cluster += begin;
        if (text_.LookAt(glyph.cluster).picture) glyph.advance = PictureAdvance;
    }
    return glyphs;
}

Typeset::Line Typeset::MakeLine(size_t begin, size_t end) const {
    // Gives an empty line a height too: after a closing line feed `begin` is past the end, so the
    // last character's look serves. An empty text would make the subtraction wrap around.
    Line line{begin, end, 0, text_.LookAt(std::min(begin, advances_.size() - 1)).style.size * LineHeight};
    for (size_t i = begin; i < end; ++i) {
        line.width += advances_[i];
        line.height = std::max(line.height, text_.LookAt(i).style.size * LineHeight);
    }
    return line;
}

std::vector<Typeset::Line> Typeset::Break(float width, bool splitWords) const {
    const std::u32string& characters = text_.characters;
    std::vector<Line> lines;
    if (characters.empty()) return lines;

    size_t begin = 0, lastBlank = 0;
    float used = 0;
    const auto endLine = [&](size_t end, size_t next) {
        lines.push_back(MakeLine(begin, end));
        begin = next;
    };
    for (size_t i = 0; i < characters.size(); ++i) {
        used += advances_[i];
        if (characters[i] == U' ') lastBlank = i;
        // Blanks may hang over the edge, and `i > begin` keeps a split from making an empty line.
        // At width 5 with advances of 1, "aaa bbb" is too wide at index 5: the line ends at the
        // blank, 3, and the next begins at 4 with 2 used.
        const bool tooWide = used > width && characters[i] != U' ' && i > begin;
        if (characters[i] == U'\n')
            endLine(i, i + 1);
        else if (tooWide && lastBlank > begin)
            endLine(lastBlank, lastBlank + 1);
        else if (tooWide && splitWords)
            endLine(i, i);
        else
            continue;
        used = MakeLine(begin, i + 1).width;
    }
    endLine(characters.size(), 0);
    return lines;
}

Vec2 Typeset::Extent(const std::vector<Line>& lines) {
    Vec2 extent;
    for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.height};
    return extent;
}

std::vector<Typeset::PlacedGlyph> Typeset::Place(
    const std::vector<Line>& lines, float scale, const Rect& box, Vec2 place, bool fromRight) const {
    std::vector<PlacedGlyph> placed;
    const Vec2 extent = Extent(lines) * scale;
    // y grows upwards: for a box 100 high, a text 40 high and a place.y of 0.5, the block starts
    // 30 below the box's top.
    float top = box.max.y - (box.Height() - extent.y) * (1 - place.y);
    const float blockRight = box.min.x + (box.Width() - extent.x) * place.x + extent.x;
    for (const Line& line : lines) {
        const float height = line.height * scale;
        const float left = fromRight && place.x == 0 ? blockRight - line.width * scale
                                                     : box.min.x + (box.Width() - line.width * scale) * place.x;
        Vec2 pen(left, top - height * (0.5f + BaselineBelowMiddle / LineHeight));
        for (const Fonts::ShapedGlyph& glyph : ShapeRange(line.begin, line.end)) {
            const float size = text_.LookAt(glyph.cluster).style.size * scale;
            placed.push_back({glyph, pen + glyph.offset * size, size});
            pen.x += glyph.advance * size;
        }
        top -= height;
    }
    return placed;
}

}  // namespace dm
