/*
 * Holds the small value types and functions for flat geometry and colour. Colours have the
 * arithmetic that the interpolation templates need, so the same `Lerp` serves numbers, vectors and
 * colours. Rectangles and affine maps build on the vector type, and a map can carry a rectangle
 * over to its new bounds.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace dm {

/// The world is flat; x grows to the right and y upwards.
using Vec2 = glm::vec2;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// A `t` outside 0 to 1 goes past the ends: from 10 to 20, 1.5 gives 25.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
// Equal ends give 0 rather than a division by zero. The ends may be in falling order: from 10 to
// 0, the value 2.5 gives 0.75.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // 0xFF8000 gives red 1, green 128/255 and blue 0. Bits above the lowest 24 are ignored.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Sums, differences and products are not clamped: `LerpUnclamped` needs the negative
    // differences.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }
    constexpr bool operator==(const Insets&) const = default;
};

/// An upright rectangle from its lower left to its upper right corner.
struct Rect {
    Vec2 min, max;

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.f; }
    // A size below zero is empty too, which is what `Intersection` gives for rectangles that lie
    // apart.
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The left and lower edges belong to the rectangle, the right and upper ones do not, so a
    // point on the edge between two neighbours is in one of them.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const { return !Intersection(o).IsEmpty(); }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    // As y grows upwards, the top inset comes off `max` and the bottom one is added to `min`.
    Rect Inset(Insets by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    // Scales first, then turns counterclockwise, then moves: with position (5, 0), 90 degrees and
    // scale (2, 1), the point (1, 0) lands at about (5, 2). Without a turn, the axes stay exact.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
        return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
    }

    // For directions and sizes, which the origin must not shift; places go through `Point`.
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // Applies `inner` first and then this map. The inner origin is a place and so goes through
    // `Point`, the axes through `Vector`.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    /// A map that has collapsed (a scale of 0) inverts to one that sends everything to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        const float k = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2(y.y, -x.y) * k, Vec2(-y.x, x.x) * k};
        // Needs the inverted axes above. For scale 2 and origin (6, 0) the axes halve and the
        // origin becomes (-3, 0), so (8, 0) goes back to (1, 0).
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        // The centre maps to the centre, and the absolute axes add up to the full extent: a unit
        // square turned by 45 degrees gets sides of about 1.414.
        return Rect::FromCenter(Point(rect.Center()), glm::abs(x) * rect.Width() + glm::abs(y) * rect.Height());
    }
};

}  // namespace dm
