/*
 * Turns tagged text into characters that each point to a look. Parse cuts the text into tags and
 * runs; the parser keeps a stack of open styles, and each run or picture takes the style on top of
 * it. A tag that is refused goes back into the text as ordinary letters. Named styles live in one
 * table for the whole program, and their values are copied when a tag uses them, so renaming a
 * style leaves parsed texts as they were.
 */
#include "engine/text/rich_text.hpp"

#include <charconv>
#include <map>

#include "base/parse.hpp"
#include "base/strings.hpp"

namespace dm {
namespace {

constexpr float LargestSize = 600;

std::map<std::string, TextStyle, std::less<>>& NamedStyles() {
    static std::map<std::string, TextStyle, std::less<>> styles;
    return styles;
}

std::optional<Color> ParseColor(std::string_view text) {
    static const std::map<std::string_view, std::string_view> names = {{"white", "#ffffff"}, {"black", "#000000"},
        {"red", "#e03c31"}, {"green", "#3c9a1e"}, {"blue", "#2a7fd4"}, {"yellow", "#ffd93b"}, {"orange", "#f58a1f"}};
    if (names.contains(text)) text = names.at(text);
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    // Every digit must be read: "#12g456" stops at the g and is refused.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // With eight digits the last two are the alpha: "#ff000080" is red at 128/255.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

/// `style` as an opening tag changes it; none for a tag that is not understood.
std::optional<TextStyle> Restyled(TextStyle style, std::string_view tag, std::string_view value) {
    const auto named = NamedStyles().find(value);
    if (const auto color = tag == "color" ? ParseColor(value) : std::nullopt) {
        style.color = *color;
        // A plain colour inside a gradient replaces both of its ends.
        style.colorBottom.reset();
    } else if (tag == "size") {
        const bool percent = value.ends_with('%');
        // A percentage is of the enclosing size: 80% within 40 gives 32, and 50% within that 16.
        // An unreadable number becomes 0, which the next check refuses.
        style.size = ParseFloat(value.substr(0, value.size() - percent)).value_or(0) * (percent ? style.size / 100 : 1);
        if (style.size < 1 || style.size > LargestSize) return std::nullopt;
    } else if (tag == "gradient" && named != NamedStyles().end()) {
        style.color = named->second.color;
        style.colorBottom = named->second.colorBottom;
    } else if (tag == "material" && named != NamedStyles().end()) {
        style.outline = named->second.outline;
        style.outlineWidth = named->second.outlineWidth;
        style.shadow = named->second.shadow;
    } else {
        return std::nullopt;
    }
    return style;
}

class Parser {
public:
    // The bottom entry is the base style, which no closing tag can remove.
    explicit Parser(const TextStyle& style) : open_{{"", style}} {}

    void Append(std::u32string_view characters, Sprite picture = {}) {
        // The look goes in first, so that the new characters can take its index.
        text.looks.push_back({open_.back().second, std::move(picture)});
        text.characters += characters;
        text.lookOf.resize(text.characters.size(), text.looks.size() - 1);
    }

    bool Obey(std::string_view tag) {
        if (tag.starts_with('/')) {
            // Only the innermost open tag can be closed; a closing tag out of order stays as text.
            const bool closes = open_.size() > 1 && open_.back().first == tag.substr(1);
            if (closes) open_.pop_back();
            return closes;
        }
        const size_t equals = tag.find('=');
        if (equals == tag.npos) return false;
        const std::string name(tag.substr(0, equals)), value = Replace(tag.substr(equals + 1), "\"", "");
        // A picture opens nothing, so it needs no closing tag. An unknown one falls through to
        // Restyled, which refuses it.
        if (const Sprite picture = name == "sprite" ? Sprite::Find(value) : Sprite()) {
            Append({&RichText::PictureMark, 1}, picture);
            return true;
        }
        const auto style = Restyled(open_.back().second, name, value);
        if (style) open_.emplace_back(name, *style);
        return style.has_value();
    }

    RichText text;

private:
    std::vector<std::pair<std::string, TextStyle>> open_;
};

}  // namespace

void NameTextStyle(const std::string& name, const TextStyle& style) {
    NamedStyles()[name] = style;
}

RichText RichText::Parse(std::string_view text, const TextStyle& style) {
    Parser parser(style);
    while (!text.empty()) {
        const size_t close = text[0] == '<' ? text.find('>') : text.npos;
        if (close != text.npos && parser.Obey(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1 so that a refused "<" joins the run and the loop moves on. In
        // "<<size=40>" the first "<" becomes text and the tag after it is still obeyed.
        const std::string_view run = text.substr(0, text.find('<', 1));
        parser.Append(DecodeUtf8(run));
        text.remove_prefix(run.size());
    }
    return std::move(parser.text);
}

RichText RichText::Plain(std::string_view text, const TextStyle& style) {
    Parser parser(style);
    parser.Append(DecodeUtf8(text));
    return std::move(parser.text);
}

}  // namespace dm
