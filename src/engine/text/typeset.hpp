#pragma once

#include <array>
#include <vector>

#include "engine/text/fonts.hpp"
#include "engine/text/rich_text.hpp"

namespace dm {

/// A rich text that has been shaped, and can be broken into lines of any width.
class Typeset {
public:
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0, height = 0;
    };

    struct PlacedGlyph {
        Fonts::ShapedGlyph shaped;
        /// On the baseline.
        Vec2 pen;
        /// Of an em.
        float size = 0;
    };

    Typeset(RichText text, Font font);

    const RichText& Source() const { return text_; }
    bool HasMissingGlyphs() const { return missingGlyphs_; }

    /// Breaks at line feeds, at blanks, and with `splitWords` inside a word that is wider than `width`.
    std::vector<Line> Break(float width, bool splitWords) const;
    static Vec2 Extent(const std::vector<Line>& lines);
    /// Sets the lines, scaled, at `place` within `box`. With `fromRight`, those of a block placed at the left begin at
    /// its right edge, as a paragraph that reads from the right does.
    std::vector<PlacedGlyph> Place(
        const std::vector<Line>& lines, float scale, const Rect& box, Vec2 place, bool fromRight = false) const;

private:
    std::vector<Fonts::ShapedGlyph> ShapeRange(size_t begin, size_t end) const;
    Line MakeLine(size_t begin, size_t end) const;

    RichText text_;
    Font font_;
    /// Of each character, in the node's units.
    std::vector<float> advances_;
    bool missingGlyphs_ = false;
};

}  // namespace dm
