#include "engine/text/text.hpp"

#include <algorithm>
#include <limits>

#include "base/changes.hpp"
#include "base/strings.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/translation.hpp"
#include "engine/text/typeset.hpp"

namespace dm {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float SmallestScale = 0.45f, ShrinkStep = 0.95f;
/// A text that is given exactly the room it asked for must fit in spite of rounding.
constexpr float Tolerance = 0.5f;
constexpr Rect PictureBounds{{0.02f, -0.2f}, {1.12f, 0.9f}};

/// A side of 0 sets no limit.
Vec2 RoomIn(Vec2 size) {
    return {size.x > 0 ? size.x + Tolerance : Unlimited, size.y > 0 ? size.y + Tolerance : Unlimited};
}

}  // namespace

struct Text::Cache {
    Typeset typeset;
    /// Cut short to fit, with an ellipsis.
    std::optional<Typeset> shortened;
    /// What the rest was worked out for: the box, and whether the language then read from the right.
    std::optional<Rect> box;
    bool rightToLeft = false;
    std::vector<Typeset::PlacedGlyph> glyphs;
    /// Each glyph's picture, found when first drawn: the fonts keep it for as long as the program runs.
    std::vector<const Fonts::Glyph*> fields;
    Rect ink;
    bool overflows = false;
};

/// The lines and the scale at which the text fits a room, or at which it comes nearest.
struct Text::Fitting {
    std::vector<Typeset::Line> lines;
    float scale = 1;
    bool overflows = false;
    /// Cut short to fit, with an ellipsis.
    std::optional<Typeset> shortened;
};

Text::Text(const TextStyle& style) : style_(style) {}
Text::~Text() = default;

void Text::SetText(std::string text) {
    term_.clear();
    Assign(std::move(text), false);
}

void Text::SetPlain(std::string text) {
    term_.clear();
    Assign(std::move(text), true);
}

void Text::SetTerm(std::string term, std::vector<FormatArg> args) {
    term_ = std::move(term);
    termArgs_ = std::move(args);
    Assign(FormatList(Translate(term_), termArgs_), false);
    if (term_.empty() || std::exchange(translated_, true)) return;
    Language::changed.Add(*this, [this] {
        if (!term_.empty()) SetTerm(term_, termArgs_);
    });
}

void Text::Assign(std::string text, bool plain) {
    if (text == text_ && plain == plain_) return;
    text_ = std::move(text);
    plain_ = plain;
    Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) Invalidate();
}

void Text::SetAlignment(Vec2 place) {
    alignment_ = place;
    Invalidate();
}

void Text::SetWrapping(bool wraps) {
    wraps_ = wraps;
    Invalidate();
}

void Text::SetLeastSize(float size) {
    leastSize_ = size;
    Invalidate();
}

void Text::Invalidate() {
    Changes::Note();
    cache_.reset();
    GetNode().InvalidateLayout();
}

Text::Cache& Text::Shaped() {
    if (!cache_)
        cache_ = std::make_unique<Cache>(
            Cache{{plain_ ? RichText::Plain(text_, style_) : RichText::Parse(text_, style_), style_.font}});
    return *cache_;
}

Text::Fitting Text::Fit(Vec2 room) {
    const Typeset& whole = Shaped().typeset;
    const bool shortens = leastSize_ > 0 && plain_;
    const float least = shortens ? std::min(1.f, leastSize_ / style_.size) : SmallestScale;
    Fitting fitting;
    for (;; fitting.scale *= ShrinkStep) {
        const bool smallest = fitting.scale * ShrinkStep < least;
        fitting.lines = whole.Break(wraps_ ? room.x / fitting.scale : Unlimited, smallest && !shortens);
        fitting.overflows = glm::any(glm::greaterThan(Typeset::Extent(fitting.lines) * fitting.scale, room));
        if (!fitting.overflows || smallest) break;
    }
    // Letters go from the end until the rest fits with an ellipsis.
    for (std::u32string kept = whole.Source().characters; fitting.overflows && shortens && !kept.empty();) {
        kept.pop_back();
        while (!kept.empty() && kept.back() == U' ') kept.pop_back();
        fitting.shortened.emplace(RichText::Plain(EncodeUtf8(kept) + "\u2026", style_), style_.font);
        fitting.lines = fitting.shortened->Break(wraps_ ? room.x / fitting.scale : Unlimited, false);
        fitting.overflows = glm::any(glm::greaterThan(Typeset::Extent(fitting.lines) * fitting.scale, room));
    }
    return fitting;
}

Text::Cache& Text::Placed() {
    Cache& cache = Shaped();
    const Rect box = Bounds();
    // A change of language turns every text to its direction, the texts whose words it leaves as they were too.
    const bool rightToLeft = Language::IsRightToLeft();
    if (cache.box == box && cache.rightToLeft == rightToLeft) return cache;
    cache.box = box;
    cache.rightToLeft = rightToLeft;

    Fitting fitting = Fit(RoomIn(box.Size()));
    cache.overflows = fitting.overflows;
    cache.shortened = std::move(fitting.shortened);
    const std::vector<Typeset::Line>& lines = fitting.lines;
    const float scale = fitting.scale;
    const Typeset& typeset = cache.shortened ? *cache.shortened : cache.typeset;

    // A translation that reads from the right begins at the right. A text of such letters, as a translation built
    // with a player's words is, keeps its place, and its lines begin at its right edge.
    const bool mirrored = alignment_.x == 0 && box.Width() > 0 && !term_.empty() && rightToLeft;
    const bool fromRight = rightToLeft && StartsRightToLeft(typeset.Source().characters);
    const Vec2 alignment(mirrored ? 1 : alignment_.x, alignment_.y);
    const Vec2 extent = Typeset::Extent(lines) * scale, corner = box.min + (box.Size() - extent) * alignment;
    cache.ink = {corner, corner + extent};
    cache.glyphs = typeset.Place(lines, scale, box, alignment, fromRight);
    cache.fields.assign(cache.glyphs.size(), nullptr);
    return cache;
}

std::string Text::VisibleText() {
    std::u32string characters = Shaped().typeset.Source().characters;
    std::erase(characters, RichText::PictureMark);
    return std::string(Trim(EncodeUtf8(characters)));
}

Rect Text::InkBounds() {
    return Placed().ink;
}
Rect Text::LetterBounds() {
    Cache& cache = Placed();
    std::optional<Rect> bounds;
    for (const auto& [shaped, pen, size] : cache.glyphs) {
        const Fonts::Glyph& glyph = Fonts::GlyphOf(shaped);
        const bool picture = static_cast<bool>(cache.typeset.Source().LookAt(shaped.cluster).picture);
        if (!picture && !glyph.field) continue;
        const Rect shape = picture ? PictureBounds : glyph.bounds.Inset(Insets::All(Fonts::FieldReach));
        const Rect drawn{pen + shape.min * size, pen + shape.max * size};
        bounds = bounds ? Rect{glm::min(bounds->min, drawn.min), glm::max(bounds->max, drawn.max)} : drawn;
    }
    return bounds.value_or(Rect{});
}
bool Text::Overflows() {
    return Placed().overflows;
}
float Text::SmallestDrawnSize() {
    float smallest = 0;
    for (const auto& glyph : Placed().glyphs) {
        if (smallest == 0 || glyph.size < smallest) smallest = glyph.size;
    }
    return smallest;
}

bool Text::HasMissingGlyphs() {
    return Shaped().typeset.HasMissingGlyphs();
}

float Text::CaretX(size_t index) {
    for (const auto& glyph : Placed().glyphs) {
        if (glyph.shaped.cluster == index) return glyph.pen.x;
    }
    return InkBounds().max.x;
}

Vec2 Text::Caret(size_t index) {
    const std::vector<Typeset::PlacedGlyph>& glyphs = Placed().glyphs;
    for (const auto& glyph : glyphs) {
        if (glyph.shaped.cluster == index) return glyph.pen - glyph.shaped.offset * glyph.size;
    }
    if (glyphs.empty()) return {InkBounds().max.x, InkBounds().Center().y};
    // After the last letter, which may lie on a line below the widest.
    const auto& last = *std::ranges::max_element(glyphs, {}, [](const auto& glyph) { return glyph.shaped.cluster; });
    return last.pen - last.shaped.offset * last.size + Vec2(last.shaped.advance * last.size, 0);
}

float Text::PreferredWidth() {
    return Typeset::Extent(Shaped().typeset.Break(Unlimited, false)).x;
}

// As tall as the lines that the text draws in that width, after any shrinking to fit it.
float Text::PreferredHeight(float width) {
    const Fitting fitting = Fit(RoomIn({width, 0}));
    return Typeset::Extent(fitting.lines).y * fitting.scale;
}

// Layer by layer, so that no letter's outline covers its neighbour.
void Text::Draw(DrawList& list) {
    if (text_.empty()) return;
    // A warp may move the letters as time goes by, with nothing else running.
    if (warp) Changes::Note();
    for (const Layer layer : {Layer::Shadow, Layer::Outline, Layer::Fill}) DrawLayer(list, layer);
}

void Text::DrawLayer(DrawList& list, Layer layer) {
    Cache& cache = Placed();
    for (size_t each = 0; each < cache.glyphs.size(); ++each) {
        const auto& [shaped, pen, size] = cache.glyphs[each];
        const auto& [style, picture] = cache.typeset.Source().LookAt(shaped.cluster);
        if (layer != Layer::Fill && (picture || (layer == Layer::Shadow ? style.shadow : style.outlineWidth) <= 0))
            continue;
        if (picture) {
            list.Add(picture, {pen + PictureBounds.min * size, pen + PictureBounds.max * size});
            continue;
        }
        const Fonts::Glyph*& field = cache.fields[each];
        if (!field) field = &Fonts::GlyphOf(shaped);
        const Fonts::Glyph& glyph = *field;
        if (!glyph.field) continue;

        const Vec2 origin = pen - Vec2(0, layer == Layer::Shadow ? style.shadow * size : 0);
        const Vec2 min = origin + glyph.bounds.min * size, max = origin + glyph.bounds.max * size;
        DrawList::Corners corners{min, {max.x, min.y}, max, {min.x, max.y}};
        if (warp) warp(corners);

        const float range = 2 * Fonts::FieldReach;
        if (layer == Layer::Fill)
            list.AddDistanceField(
                glyph.field, corners, 0.5f, range * size, style.color, style.colorBottom.value_or(style.color));
        else
            list.AddDistanceField(
                glyph.field, corners, 0.5f - style.outlineWidth / range, range * size, style.outline, style.outline);
    }
}

}  // namespace dm
