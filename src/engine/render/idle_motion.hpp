#pragma once

namespace dm {

class Drawable;

/// Drawables that move or glint on their own for as long as they are shown, such as twinkles, a streak of light
/// sweeping a button or a walker in the street: a player does not miss a frame of theirs shown a frame late. A frame
/// in which nothing but these changed waits for the next one where the frame before it was drawn, so that they are
/// shown at half the frame rate at most, while every other change is shown at once, with theirs.
namespace IdleMotion {

void Mark(Drawable& drawable);
/// False for one that is no longer, or whose address another has taken since.
bool Holds(const Drawable* drawable);

}  // namespace IdleMotion
}  // namespace dm
