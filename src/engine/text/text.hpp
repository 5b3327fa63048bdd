#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/format.hpp"
#include "engine/render/drawable.hpp"
#include "engine/text/text_style.hpp"
#include "engine/ui/layout.hpp"

namespace dm {

/// Text in its node's rectangle. It wraps, and shrinks when it would not fit; a node with no width or no height sets
/// no limit that way. Nothing is shaped until it is shown or measured.
class Text : public Drawable, public LayoutSource {
public:
    explicit Text(const TextStyle& style = {});
    ~Text() override;

    /// As it is, with its tags obeyed; see `RichText`.
    void SetText(std::string text);
    void SetNumber(int64_t number) { SetText(std::to_string(number)); }
    /// What a player wrote: tags are just letters.
    void SetPlain(std::string text);
    /// Translated now, and again whenever the language changes. `args` fill the term's "{0}".
    void SetTerm(std::string term, std::vector<FormatArg> args = {});
    const std::string& GetText() const { return text_; }

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    /// Where in the rectangle the text lies, as one of `Place`. The centre at first.
    void SetAlignment(Vec2 place);
    void SetWrapping(bool wraps);
    /// For a player's own words, which may be of any length: a plain text shrinks to fit no smaller than an em of
    /// `size`, and past that it is cut short with an ellipsis.
    void SetLeastSize(float size);

    /// May move the corners of each glyph (lower left, lower right, upper right, upper left) as it is drawn.
    std::function<void(std::array<Vec2, 4>& corners)> warp;

    /// Without tags.
    std::string VisibleText();
    /// Around the lines, in the node's space.
    Rect InkBounds();
    /// Around the letters' own shapes, without outline or shadow, and the pictures, in the node's space: tighter than
    /// `InkBounds`, which holds whole lines. Empty with no letters.
    Rect LetterBounds();
    /// In the node's space, before the character of that index, on the first line.
    float CaretX(size_t index);
    /// In the node's space, on the baseline of its line, before the character of that index, or after the last.
    Vec2 Caret(size_t index);
    /// Whether it does not fit even at its smallest.
    bool Overflows();
    /// The em of its smallest letter as drawn, after any shrinking to fit, in the node's units; 0 with no letters.
    float SmallestDrawnSize();
    bool HasMissingGlyphs();

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(DrawList& list) override;

private:
    struct Cache;
    struct Fitting;
    enum class Layer { Shadow, Outline, Fill };

    void Assign(std::string text, bool plain);
    void Invalidate();
    Cache& Shaped();
    Cache& Placed();
    Fitting Fit(Vec2 room);
    void DrawLayer(DrawList& list, Layer layer);

    std::string text_, term_;
    std::vector<FormatArg> termArgs_;
    TextStyle style_;
    Vec2 alignment_{0.5f};
    float leastSize_ = 0;
    bool plain_ = false, wraps_ = true;
    /// Set once the text listens for a change of language.
    bool translated_ = false;
    std::unique_ptr<Cache> cache_;
};

}  // namespace dm
