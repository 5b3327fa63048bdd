#pragma once

#include <string>

#include "base/action.hpp"
#include "engine/render/sprite.hpp"
#include "engine/view.hpp"

/// What the stand-ins draw with. It is plainer than the game's kit on purpose: these screens are the device's.
namespace dm::sheets {

constexpr Color Paper = Color::Hex(0xffffff), Mist = Color::Hex(0xe9eef6), Ink = Color::Hex(0x1d2433),
                FadedInk = Color::Hex(0x555f73), Accent = Color::Hex(0x1f5fd1);

/// The persistent canvas above the whole game.
Node& Layer();

View Label(std::string text, float size, Color color = Ink);
View Heading(std::string text, float size, Color color = Ink);
View Icon(Sprite sprite, float side);
View Plate(std::string name, const Shape& shape);
/// Fills its parent and catches every touch.
View Cover(std::string name, const Shape& shape);
/// A pill of the height of a finger; give it a width or a flex.
View Choice(const std::string& label, bool primary, Action onClick);
/// Says that this is not the real service.
View TestServiceMark(Color color = FadedInk);

}  // namespace dm::sheets
