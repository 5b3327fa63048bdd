#pragma once

#include "engine/render/sprite.hpp"
#include "engine/text/text_style.hpp"

/// Every colour, type size, spacing and frame of the game. A layout names these, never a raw colour or font.
namespace dm::kit {

/// A family of colours. An event takes one for its palette.
enum class Tone { Green, Red, Blue, Gold, Orange, Purple, Teal, Pink, Brown, Grey };

struct Shades {
    Color pale, light, base, dark, ink;
};

const Shades& ShadesOf(Tone tone);

namespace color {
constexpr Color Cream = Color::Hex(0xfff6e3), Parchment = Color::Hex(0xfde8bd), Biscuit = Color::Hex(0xf0d29c);
constexpr Color Wood = Color::Hex(0xdb9b57), Bark = Color::Hex(0x8b5a2f), Cocoa = Color::Hex(0x5a3114);
/// Behind a popup; the popup gives it its alpha.
constexpr Color Shade = Color::Hex(0x1c0e05);
constexpr Color Sunlight = Color::Hex(0xfff0a8), Frost = Color::Hex(0x9fdcff);
}  // namespace color

namespace Gap {
constexpr float Tiny = 8, Small = 16, Medium = 28, Large = 44;
}

/// The least that a finger can be asked to hit.
constexpr float TouchSize = 96;
/// The least em of a text that a player must read: some 10 sp on a phone.
constexpr float LeastTextSize = 30;

namespace type {
/// White, outlined in the tone's ink: for anything on a picture or a coloured plate.
TextStyle Outlined(float size, Tone tone = Tone::Brown);
inline TextStyle Banner(Tone tone = Tone::Brown) {
    return Outlined(112, tone);
}
inline TextStyle Title(Tone tone = Tone::Brown) {
    return Outlined(76, tone);
}
inline TextStyle Strong(Tone tone = Tone::Brown) {
    return Outlined(52, tone);
}
inline TextStyle Small(Tone tone = Tone::Brown) {
    return Outlined(36, tone);
}
/// Gold, for amounts and praise.
TextStyle Prize(float size = 96);

// Dark, for cream and parchment.
TextStyle Heading(float size = 56);
TextStyle Body(float size = 44);
TextStyle Caption();
/// Plain cream, for dark plates.
TextStyle Light(float size = 44);
}  // namespace type

namespace look {
Sprite Button(Tone tone);
Sprite RoundButton(Tone tone);
/// A flat plate of that tone.
Sprite Plate(Tone tone, float radius = 36);
Sprite Disc(Tone tone);
Sprite Frame(Tone tone = Tone::Brown);
Sprite Card();
Sprite Card(Tone tone);
/// Sunk into a panel.
Sprite Well();
Sprite Pill();
Sprite DarkPill();
Sprite BarTrack();
Sprite BarFill(Tone tone);
Sprite Bubble();
/// Dark, for a passing message.
Sprite Notice();
/// A vertical gradient, for the back of a page.
Sprite Wash(Tone tone);
Sprite Glow(Color color = color::Sunlight);
Sprite Ring(Tone tone, float width = 10);
}  // namespace look

}  // namespace dm::kit
