#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/math.hpp"

namespace dm {

struct Bitmap;
struct Picture;

/// A rounded rectangle that is computed rather than sampled, so it is sharp at any size. Lengths are in canvas units.
struct Shape {
    /// As large as fits: a pill or a circle.
    static constexpr float Round = 1e4f;

    float radius = 0;
    Color fill;
    /// With it, the fill is a gradient from `fill` at the top.
    std::optional<Color> fillBottom;
    Color border = Color::Clear();
    float borderWidth = 0;
    /// The thickness that shows below the face, inside the rectangle.
    Color lip = Color::Clear();
    float lipHeight = 0;
    /// How far a faint shadow falls below the rectangle.
    float shadow = 0;
    /// The strength of a highlight across the upper half, from 0 to 1.
    float gloss = 0;
    /// Blurs the edge inwards over this distance, for glows.
    float softness = 0;
};

/// Something to draw: a baked picture, a shape, or pixels. Cheap to copy; a picture is not read until it is drawn.
class Sprite {
public:
    /// None.
    Sprite() = default;
    /// A name is "noto/" and an icon of that set, or the path of an SVG below assets/art without its ending.
    /// The empty name is none; an unknown one is none and logs an error.
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    Sprite(const Shape& shape);
    explicit Sprite(Bitmap bitmap);

    /// None, without an error, for an unknown name.
    static Sprite Find(std::string_view name);
    /// Reads the names of every picture now, at a moment that has time to spare. Otherwise the levels' pictures are
    /// read at the first name that the game's own lack.
    static void ReadAllNames();
    /// From the bytes of a PNG or JPEG file; none when they are damaged.
    static Sprite FromBytes(std::string_view bytes);

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for a shape or pixels.
    std::string_view Name() const;
    /// In canvas units; a world unit is 100 of them.
    Vec2 Size() const;
    Picture* GetPicture() const { return picture_.get(); }

private:
    std::shared_ptr<Picture> picture_;
};

}  // namespace dm
