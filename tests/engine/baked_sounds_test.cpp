/*
 * Reads the baked sound files through libsndfile and checks their left channels as plain numbers.
 * Each asset is loaded into a Recording, and Peak measures spans cut from its start, its end or
 * its whole length. One test goes through the listed sounds but skips those in Music; the other
 * takes Music alone and checks the seam where it repeats.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include <gtest/gtest.h>
#include <sndfile.hh>

#include "engine/assets/assets.hpp"

namespace dm {
namespace {

const std::string Music[] = {"sounds/MainTheme.wav", "sounds/GameMusic.wav"};

/// The left channel of a baked sound.
struct Recording {
    explicit Recording(const std::string& asset) {
        SndfileHandle file(Assets::PathOf(asset).string());
        std::vector<float> all(file.frames() * file.channels());
        file.read(all.data(), std::ssize(all));
        // Channels are interleaved, so in a stereo file i takes 0, 2, 4 and so on.
        for (size_t i = 0; i < all.size(); i += file.channels()) samples.push_back(all[i]);
        rate = file.samplerate();
    }

    std::vector<float> samples;
    size_t rate = 0;
};

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(BakedSounds, EffectsAreAudibleAtOnceLeaveHeadroomAndEndWithoutAClick) {
    const std::vector<std::string> assets = Assets::List("sounds");
    // A list no longer than Music could leave the loop below with nothing to check.
    ASSERT_GT(assets.size(), std::size(Music));
    for (const std::string& asset : assets) {
        if (std::ranges::count(Music, asset)) continue;
        SCOPED_TRACE(asset);
        const Recording sound(asset);
        const std::span samples(sound.samples);
        EXPECT_GT(Peak(samples.first(sound.rate / 12)), 0.005f);
        EXPECT_GT(Peak(samples), 0.05f);
        EXPECT_LT(Peak(samples), 0.51f);
        EXPECT_LT(Peak(samples.first(2)), 0.001f);
        EXPECT_LT(Peak(samples.last(16)), 0.001f);
    }
}

TEST(BakedSounds, MusicIsLongAndLoopsWithoutAGapOrAJump) {
    for (const std::string& asset : Music) {
        SCOPED_TRACE(asset);
        const Recording music(asset);
        const std::span samples(music.samples);
        ASSERT_GT(samples.size(), 45 * music.rate);
        EXPECT_LT(Peak(samples), 0.51f);

        const std::span ending = samples.last(music.rate / 100);
        float steepest = 0;
        for (size_t i = 1; i < ending.size(); ++i) steepest = std::max(steepest, std::abs(ending[i] - ending[i - 1]));
        // On a loop the first sample follows the last. That step may be at most 1.5 times the
        // steepest one in the ending: where that is 0.02, up to 0.03 passes.
        EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * steepest);
        EXPECT_GT(Peak(ending), 0.001f);
        EXPECT_GT(Peak(samples.first(ending.size())), 0.001f);
    }
}

}  // namespace
}  // namespace dm
