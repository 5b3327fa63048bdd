#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/text/text_style.hpp"

namespace dm {

/// Characters, each with its look.
struct RichText {
    /// Stands where a picture is.
    static constexpr char32_t PictureMark = 0xfffc;

    struct Look {
        TextStyle style;
        Sprite picture;
    };

    /// Knows <color=#rrggbb>, <size=40> or <size=80%>, <material=NAME> and <gradient=NAME>, each with its closing
    /// tag, and <sprite=PICTURE>. Anything else, or anything broken, is plain text.
    static RichText Parse(std::string_view text, const TextStyle& style);
    static RichText Plain(std::string_view text, const TextStyle& style);

    const Look& LookAt(size_t character) const { return looks[lookOf[character]]; }

    std::u32string characters;
    std::vector<size_t> lookOf;
    std::vector<Look> looks;
};

}  // namespace dm
