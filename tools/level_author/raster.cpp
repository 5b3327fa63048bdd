/*
 * Loads, saves, scales and draws pictures through cairo, which works directly on a Raster's own
 * pixels. FromPng, Draw and Resized all go through Paint and differ in pose and filter. Paint and
 * Pose::Place must apply the same steps in the same order, or measured bounds no longer match what
 * is drawn.
 */
#include "level_author/raster.hpp"

#include <memory>
#include <stdexcept>

#include <cairo.h>

namespace dm::authoring {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A view for one use: cairo's surfaces must not be shared between threads, while pixels that are only read may.
Surface SurfaceOf(const Raster& raster) {
    // Nothing is copied, so the raster must outlive the surface and keep its pixels where they
    // are. Blue, green, red, alpha in memory is cairo's ARGB32 on a little-endian machine, and
    // rows of width * 4 bytes have no padding.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Raster::Pixel*>(raster.pixels.data()));
    return {
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, raster.width, raster.height, raster.width * 4),
        cairo_surface_destroy};
}

void Paint(Raster& target, cairo_surface_t* picture, const Pose& pose, cairo_filter_t filter) {
    const Vec2 pixels(cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture));
    const Vec2 scale = pose.size / pixels;
    // The context holds its own reference to the surface, which thus lives on after this temporary
    // is gone.
    const Context context(cairo_create(SurfaceOf(target).get()), cairo_destroy);
    // Cairo applies the last call first: the picture is centred on the origin, then scaled and
    // mirrored, turned, and moved to its place.
    cairo_translate(context.get(), pose.centre.x, pose.centre.y);
    cairo_rotate(context.get(), glm::radians(pose.rotation));
    cairo_scale(context.get(), pose.mirrored ? -scale.x : scale.x, scale.y);
    cairo_set_source_surface(context.get(), picture, -pixels.x / 2, -pixels.y / 2);
    cairo_pattern_set_filter(cairo_get_source(context.get()), filter);
    cairo_paint(context.get());
}

}  // namespace

Rgb ParseRgb(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') throw std::runtime_error(std::string(text) + " is not a colour");
    // "#ff8000" gives 255, 128 and 0, so about 1, 0.5 and 0.
    const int value = std::stoi(std::string(text.substr(1)), nullptr, 16);
    return Rgb(value >> 16, value >> 8 & 255, value & 255) / 255.f;
}

// The weights add up to 1, so white gives 1. Being linear, it also works on the difference of two
// colours and is negative when the second was lighter.
float Lightness(Rgb colour) {
    return glm::dot(colour, Rgb(0.3f, 0.59f, 0.11f));
}

Vec2 Pose::Place(Vec2 point) const {
    // Mirrors before turning. With y down a positive angle turns clockwise: at 90 degrees a point
    // on the right moves to the bottom.
    const Vec2 upright = point * size * Vec2(mirrored ? -1 : 1, 1);
    const float cos = std::cos(glm::radians(rotation)), sin = std::sin(glm::radians(rotation));
    return centre + Vec2(upright.x * cos - upright.y * sin, upright.x * sin + upright.y * cos);
}

Raster Raster::FromPng(std::string_view png) {
    const auto take = [](void* source, unsigned char* bytes, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(source);
        // Cairo asks for an exact number of bytes, so a shorter rest means a truncated PNG. Each
        // call takes its bytes off the front of the view.
        if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(bytes), length));
        return CAIRO_STATUS_SUCCESS;
    };
    const Surface decoded(cairo_image_surface_create_from_png_stream(take, &png), cairo_surface_destroy);
    Raster raster({cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get())});
    // A PNG may decode to another pixel format, so it is painted into a raster instead of copied.
    // At its own size the nearest filter keeps every pixel as it is.
    Paint(raster, decoded.get(), {raster.Size() / 2.f, raster.Size()}, CAIRO_FILTER_NEAREST);
    return raster;
}

std::string Raster::Png() const {
    std::string png;
    const auto append = [](void* out, const unsigned char* bytes, unsigned length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(bytes), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(SurfaceOf(*this).get(), append, &png);
    return png;
}

void Raster::Draw(const Raster& picture, const Pose& pose) {
    Paint(*this, SurfaceOf(picture).get(), pose, CAIRO_FILTER_BILINEAR);
}

Raster Raster::Resized(Vec2 size) const {
    // Rounds up to whole pixels and stretches the picture to fill them: 50.2 becomes 51.
    Raster resized(glm::ceil(size));
    Paint(resized, SurfaceOf(*this).get(), {resized.Size() / 2.f, resized.Size()}, CAIRO_FILTER_GOOD);
    return resized;
}

Raster Raster::Trimmed() const {
    constexpr int Faintest = 3;
    // Starts inside out, so that any visible pixel sets both corners and a picture without one
    // leaves `first` beyond `last`.
    glm::ivec2 first(width, height), last(0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a < Faintest) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (first.x > last.x) throw std::runtime_error("The picture is empty");
    // Both corners are inside, hence the 1: columns 4 to 9 make a width of 6.
    Raster trimmed(last - first + 1);
    for (int y = 0; y < trimmed.height; ++y) std::copy_n(&At(first.x, first.y + y), trimmed.width, &trimmed.At(0, y));
    return trimmed;
}

}  // namespace dm::authoring
