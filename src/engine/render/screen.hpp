#pragma once

#include <optional>

#include "base/math.hpp"

/// The part of the window that the game fills: all of it, or a centred 3:4 strip of a wider one. Screen points are
/// in pixels from its lower left corner.
namespace dm::Screen {

Vec2 Size();
inline float Width() {
    return Size().x;
}
inline float Height() {
    return Size().y;
}
inline float Aspect() {
    return Width() / Height();
}
inline Rect Bounds() {
    return {{}, Size()};
}

/// What no notch or system bar covers: in a desktop window, all of it, unless a device has said otherwise.
Rect SafeArea();
/// None gives back the whole screen.
void SetSafeArea(std::optional<Rect> pixels);

Vec2 WindowSize();
void SetWindowSize(Vec2 pixels);
/// The screen within the window.
Rect Viewport();
/// Window points are in pixels from the upper left corner.
Vec2 FromWindow(Vec2 point);
Vec2 ToWindow(Vec2 point);

}  // namespace dm::Screen
