/*
 * Decodes PNG and JPEG bytes into premultiplied RGBA pixels, saves them, and makes halved and
 * edge-padded copies. Decode checks the signature and the size claimed in the header before it
 * calls SDL_image, then turns whatever layout comes back into four bytes a pixel. Halved and
 * Padded leave their source as it is and need at least one pixel in it.
 */
#include "engine/render/bitmap.hpp"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

namespace dm {
namespace {

constexpr int LongestSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Size {
    uint32_t width = 0, height = 0;
};

// The range must lie within the bytes, which callers check. Where char is signed, 0xff would widen
// to all ones without the cast. Bytes 01 02 give 258.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = at; i < at + count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

/// From the header that must come first, after the signature.
std::optional<Size> PngSize(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// From the first frame header, which precedes the first scan.
std::optional<Size> JpegSize(std::string_view bytes) {
    // Each pass starts at a marker and moves on by at least one byte, so that even a length of
    // zero cannot hold the loop in place.
    for (size_t at = 2; at + 4 <= bytes.size();) {
        if (bytes[at] != '\xff') return std::nullopt;
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == 0xff) {
            ++at;
        } else if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            // These markers stand alone, with no length after them.
            at += 2;
        } else if (marker == 0xd9 || marker == 0xda) {
            return std::nullopt;
        } else {
            const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
            if (isFrame) {
                if (at + 9 > bytes.size()) return std::nullopt;
                // Height comes before width, after two bytes of length and one of precision.
                return Size{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
            }
            // The length counts its own two bytes but not the marker's.
            at += 2 + BigEndian(bytes, at + 2, 2);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const bool isPng = bytes.starts_with("\x89PNG"), isJpeg = bytes.starts_with("\xff\xd8");
    // The JPEG decoder would fill what is missing of a truncated file with grey.
    if (!isPng && !(isJpeg && bytes.rfind("\xff\xd9") != bytes.npos)) return std::nullopt;
    // A small file can claim a vast picture, which the decoder would make room for before reading a pixel.
    const std::optional<Size> size = isPng ? PngSize(bytes) : JpegSize(bytes);
    if (!size || size->width == 0 || size->height == 0 || std::max(size->width, size->height) > LongestSide)
        return std::nullopt;

    // The 1 has SDL_image close the stream, even when decoding fails.
    Surface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (!file || std::max(file->w, file->h) > LongestSide) return std::nullopt;
    // Palette pixels are indices, and SDL_ConvertPixels is given no palette to look them up in.
    if (file->format->palette) file.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!file) return std::nullopt;

    Bitmap bitmap(file->w, file->h);
    SDL_ConvertPixels(file->w, file->h, file->format->format, file->pixels, file->pitch, SDL_PIXELFORMAT_RGBA32,
        bitmap.pixels.data(), file->w * 4);
    for (auto& [r, g, b, a] : bitmap.pixels) {
        if (a == 255) continue;
        // Rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        for (uint8_t* channel : {&r, &g, &b}) *channel = static_cast<uint8_t>((*channel * a + 127) / 255);
    }
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<Pixel*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

// Averages blocks of two by two, premultiplied so that clear pixels lend no colour. An odd last
// column or row is dropped, 5 becoming 2, while a side of 1 stays 1 and reads its pixel twice.
Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(1, width / 2), std::max(1, height / 2));
    for (int y = 0; y < half.height; ++y) {
        const int top = 2 * y, bottom = std::min(top + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            for (int c = 0; c < 4; ++c) {
                const int sum = At(left, top)[c] + At(right, top)[c] + At(left, bottom)[c] + At(right, bottom)[c];
                half.At(x, y)[c] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

Bitmap Bitmap::Padded() const {
    Bitmap padded(width + 2, height + 2);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            // Three columns become five, read from 0, 0, 1, 2, 2.
            padded.At(x, y) = At(std::clamp(x - 1, 0, width - 1), std::clamp(y - 1, 0, height - 1));
        }
    }
    return padded;
}

}  // namespace dm
