/*
 * Holds the window's size and derives the game's strip from it on every call, so a resize needs no
 * other step.
 */
#include "engine/render/screen.hpp"

namespace dm::Screen {
namespace {

constexpr float WidestAspect = 3 / 4.f;

Vec2 windowSize{540, 960};
std::optional<Rect> safeArea;

}  // namespace

Vec2 Size() {
    return {std::min(windowSize.x, std::ceil(windowSize.y * WidestAspect)), windowSize.y};
}
Rect SafeArea() {
    return safeArea ? *safeArea : Bounds();
}
void SetSafeArea(std::optional<Rect> pixels) {
    safeArea = pixels;
}
Vec2 WindowSize() {
    return windowSize;
}
void SetWindowSize(Vec2 pixels) {
    // At least one pixel each way keeps `Aspect` from dividing by zero.
    windowSize = glm::max(pixels, Vec2(1));
}

Rect Viewport() {
    // A 1920 by 1080 window gives a strip 810 wide, from x 555.
    const Vec2 origin(std::floor((windowSize.x - Width()) / 2), 0);
    return {origin, origin + Size()};
}

Vec2 FromWindow(Vec2 point) {
    return {point.x - Viewport().min.x, windowSize.y - point.y};
}
Vec2 ToWindow(Vec2 point) {
    return {point.x + Viewport().min.x, windowSize.y - point.y};
}

}  // namespace dm::Screen
