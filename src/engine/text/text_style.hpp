#pragma once

#include <optional>
#include <string>

#include "base/math.hpp"

namespace dm {

enum class Font { Display, Body };

struct TextStyle {
    Font font = Font::Body;
    /// The height of an em, in the node's units.
    float size = 40;
    Color color;
    /// With it, letters are a gradient from `color` at their top.
    std::optional<Color> colorBottom;
    Color outline = Color::Clear();
    /// In ems, up to 0.2.
    float outlineWidth = 0;
    /// How far the outline is repeated below the letters, in ems.
    float shadow = 0;

    TextStyle Sized(float newSize) const {
        TextStyle style = *this;
        style.size = newSize;
        return style;
    }
    bool operator==(const TextStyle&) const = default;
};

/// Gives the tags <material=NAME> and <gradient=NAME> a look to take their outline or their colours from.
void NameTextStyle(const std::string& name, const TextStyle& style);

}  // namespace dm
