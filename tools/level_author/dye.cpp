/*
 * Finds the hue that weighs most in a picture and moves it to the given colour, in place. MainHue
 * samples the solid pixels to learn that hue and its mean lightness; Dye then takes the lightness
 * as the pivot for shading and blends each pixel by its Kinship with the hue.
 */
#include "level_author/dye.hpp"

#include <algorithm>

namespace dm::authoring {
namespace {

/// The colour's place on the colour wheel: its direction is the hue, its length the strength.
Vec2 Chroma(Rgb colour) {
    // The channels lie 120 degrees apart, and 0.866 is the sine of 60 degrees: pure red gives (1,
    // 0), pure green (-0.5, 0.866), a grey (0, 0).
    return {colour.r - (colour.g + colour.b) / 2, (colour.g - colour.b) * 0.866f};
}

/// From 1 for a colour of that hue to 0 for a grey or another hue.
float Kinship(Rgb colour, Vec2 hue) {
    const Vec2 chroma = Chroma(colour);
    const float strength = glm::length(chroma);
    if (strength == 0) return 0;
    return glm::smoothstep(0.8f, 0.93f, glm::dot(chroma / strength, hue)) * glm::smoothstep(0.08f, 0.22f, strength);
}

struct Share {
    Vec2 hue;
    float weight = 0, lightness = 0;
};

Share MainHue(const Raster& picture) {
    constexpr int HueStep = 15, SampleStep = 7;
    Share main;
    for (int degrees = 0; degrees < 360; degrees += HueStep) {
        Share share{{std::cos(degrees * Pi / 180), std::sin(degrees * Pi / 180)}};
        for (size_t i = 0; i < picture.pixels.size(); i += SampleStep) {
            if (!picture.pixels[i].IsSolid()) continue;
            const Rgb colour = picture.pixels[i].Colour();
            const float weight = Kinship(colour, share.hue);
            share.weight += weight;
            share.lightness += weight * Lightness(colour);
        }
        if (share.weight > main.weight) main = share;
    }
    if (main.weight > 0) main.lightness /= main.weight;
    return main;
}

}  // namespace

void Dye(Raster& picture, Rgb colour) {
    const Share main = MainHue(picture);
    if (main.weight == 0) return;
    for (Raster::Pixel& pixel : picture.pixels) {
        const Rgb before = pixel.Colour();
        const float light = Lightness(before);
        // A pixel of the mean lightness becomes the colour itself; darker ones go toward black,
        // lighter ones toward white.
        const Rgb shaded = light < main.lightness
                               ? colour * (light / main.lightness)
                               : glm::mix(colour, Rgb(1), (light - main.lightness) / (1 - main.lightness));
        // Colour() took the alpha out, so multiplying by it premultiplies again and brings the
        // channels to 0 to 255.
        const glm::u8vec3 after(glm::mix(before, shaded, Kinship(before, main.hue)) * static_cast<float>(pixel.a));
        pixel = {after.b, after.g, after.r, pixel.a};
    }
}

}  // namespace dm::authoring
