/*
 * Turns a tone into five shades, and the shades into text styles and drawn shapes. Whatever takes
 * a tone reads it through `ShadesOf`, which indexes one constant table, so a change to a row
 * recolours the buttons, frames, outlines and bars of that tone together. The looks describe a
 * `Shape` and return it as a `Sprite`; no picture is named here.
 */
#include "game/ui/kit/theme.hpp"

namespace dm::kit {
namespace {

// The result is filled by position, so these five must stay in the field order of `Shades`, from
// pale to ink.
constexpr Shades Family(uint32_t pale, uint32_t light, uint32_t base, uint32_t dark, uint32_t ink) {
    return {Color::Hex(pale), Color::Hex(light), Color::Hex(base), Color::Hex(dark), Color::Hex(ink)};
}

/// In the order of `Tone`.
constexpr Shades Families[] = {
    Family(0xe2f6c8, 0x8bdc4c, 0x48b020, 0x2e7d14, 0x205c0d),
    Family(0xffdcd4, 0xff7b6b, 0xe2403a, 0xa52220, 0x7f1615),
    Family(0xd6eeff, 0x63c1fa, 0x2a88dc, 0x1a5ba3, 0x12427a),
    Family(0xfff2bf, 0xffdb4d, 0xf7a81b, 0xb86e0c, 0x7a4406),
    Family(0xffe4c4, 0xffab4f, 0xf57b1c, 0xb5500c, 0x823606),
    Family(0xecdfff, 0xbd8cf7, 0x8c50d9, 0x5e2ea3, 0x421d78),
    Family(0xd3f3ec, 0x57cfc0, 0x2b9a90, 0x1b6b66, 0x124d4a),
    Family(0xffe0ec, 0xff96bf, 0xee5a96, 0xb02f68, 0x831d4b),
    Family(0xfde8bd, 0xa06a38, 0x7d4620, 0x5a3114, 0x4d2810),
    Family(0xece7df, 0xc9c4bd, 0x9d968d, 0x6f6860, 0x4f4942),
};

// A green button runs from 0x8bdc4c down to 0x48b020, with 0x2e7d14 for both border and lip. C++
// requires the named fields to follow the order in which `Shape` declares them.
Shape Raised(Tone tone, float radius) {
    const Shades& shades = ShadesOf(tone);
    return {.radius = radius,
        .fill = shades.light,
        .fillBottom = shades.base,
        .border = shades.dark,
        .borderWidth = 4,
        .lip = shades.dark,
        .lipHeight = 10,
        .shadow = 7,
        .gloss = 0.34f};
}

}  // namespace

const Shades& ShadesOf(Tone tone) {
    // The tone's value is the row number, with no range check: `Green` is row 0 and `Grey` row 9.
    // A tone added to the enum needs its row at the same place in `Families`.
    return Families[static_cast<int>(tone)];
}

// Sizes of 48 and up take the smaller outline value: `Small`, at 36, gets 0.12, and `Strong`, at
// 52, gets 0.1. The text colour is left at the default of `TextStyle`.
TextStyle type::Outlined(float size, Tone tone) {
    return {.font = Font::Display,
        .size = size,
        .outline = ShadesOf(tone).ink,
        .outlineWidth = size < 48 ? 0.12f : 0.1f,
        .shadow = 0.05f};
}

// The outline keeps the default brown ink, 0x4d2810; the gold is in the letters, which run from
// `Sunlight` to 0xf7a81b.
TextStyle type::Prize(float size) {
    TextStyle style = Outlined(size);
    style.color = color::Sunlight;
    style.colorBottom = ShadesOf(Tone::Gold).base;
    return style;
}

TextStyle type::Heading(float size) {
    return {.font = Font::Display, .size = size, .color = color::Cocoa};
}
TextStyle type::Body(float size) {
    return {.font = Font::Body, .size = size, .color = color::Cocoa};
}
TextStyle type::Caption() {
    return {.font = Font::Body, .size = 34, .color = ShadesOf(Tone::Brown).base};
}
TextStyle type::Light(float size) {
    return {.font = Font::Body, .size = size, .color = color::Cream};
}

Sprite look::Button(Tone tone) {
    return Raised(tone, 44);
}
Sprite look::RoundButton(Tone tone) {
    return Raised(tone, Shape::Round);
}

Sprite look::Plate(Tone tone, float radius) {
    return Shape{.radius = radius, .fill = ShadesOf(tone).base, .lip = ShadesOf(tone).dark, .lipHeight = 8};
}

Sprite look::Disc(Tone tone) {
    return Shape{.radius = Shape::Round, .fill = ShadesOf(tone).base, .border = Color::White(), .borderWidth = 5};
}

Sprite look::Frame(Tone tone) {
    // Brown is a special case: its frame takes the lighter `Wood` and `Bark`, not the 0x7d4620 and
    // 0x5a3114 of its family.
    const bool wooden = tone == Tone::Brown;
    return Shape{.radius = 76,
        .fill = color::Cream,
        .border = wooden ? color::Wood : ShadesOf(tone).base,
        .borderWidth = 26,
        .lip = wooden ? color::Bark : ShadesOf(tone).dark,
        .lipHeight = 16};
}

Sprite look::Card() {
    return Shape{.radius = 36, .fill = color::Parchment, .lip = color::Biscuit, .lipHeight = 7};
}

// Not the same as the plain card even for brown: the fill is then equal to `Parchment`, but this
// one adds a border and a darker lip.
Sprite look::Card(Tone tone) {
    const Shades& shades = ShadesOf(tone);
    return Shape{
        .radius = 36, .fill = shades.pale, .border = shades.base, .borderWidth = 5, .lip = shades.dark, .lipHeight = 7};
}

// The darker colour is at the top, the reverse of `Raised`, which makes it look pressed in.
Sprite look::Well() {
    return Shape{.radius = 36, .fill = color::Biscuit, .fillBottom = color::Parchment};
}
Sprite look::Pill() {
    return Shape{.radius = Shape::Round, .fill = color::Cream, .border = color::Wood, .borderWidth = 5};
}
Sprite look::DarkPill() {
    return Shape{.radius = Shape::Round, .fill = color::Cocoa};
}
Sprite look::BarTrack() {
    return Shape{.radius = Shape::Round, .fill = color::Bark, .border = color::Cocoa, .borderWidth = 3};
}

Sprite look::BarFill(Tone tone) {
    return Shape{
        .radius = Shape::Round, .fill = ShadesOf(tone).light, .fillBottom = ShadesOf(tone).base, .gloss = 0.25f};
}

Sprite look::Bubble() {
    return Shape{.radius = 36, .fill = color::Cream, .border = color::Bark, .borderWidth = 5, .shadow = 8};
}
Sprite look::Notice() {
    return Shape{.radius = 52, .fill = color::Cocoa, .border = color::Wood, .borderWidth = 6, .shadow = 8};
}
Sprite look::Wash(Tone tone) {
    return Shape{.fill = ShadesOf(tone).light, .fillBottom = ShadesOf(tone).base};
}
Sprite look::Glow(Color color) {
    return Shape{.radius = Shape::Round, .fill = color, .softness = 64};
}

// The clear fill lets whatever lies behind show through the middle.
Sprite look::Ring(Tone tone, float width) {
    return Shape{.radius = Shape::Round, .fill = Color::Clear(), .border = ShadesOf(tone).base, .borderWidth = width};
}

}  // namespace dm::kit
