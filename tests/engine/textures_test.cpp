#include <deque>
#include <thread>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/render/gpu.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/textures.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

/// As large as the atlas takes.
Picture Filler() {
    Picture picture;
    picture.bitmap = Bitmap(420, 420);
    return picture;
}

// When the atlas is full it starts afresh, and a picture that was in it must neither vanish nor hold up the frame.
TEST_F(UiTest, APictureGoesOnBeingDrawnFromAFullAtlasUntilItHasMoved) {
    Textures textures(nullptr);
    Picture& file = *Sprite("ads/bubble").GetPicture();
    const uint32_t before = textures.Resolve(file, 1).lease;

    std::vector<Picture> fillers;
    fillers.reserve(64);
    for (uint32_t lease = before; lease == before;) lease = textures.Resolve(fillers.emplace_back(Filler()), 1).lease;
    textures.BeginFrame();
    textures.waitsForFiles = false;
    EXPECT_EQ(textures.Resolve(file, 1).lease, before);

    uint32_t after = before;
    for (int frame = 0; frame < 500 && after == before; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        textures.BeginFrame();
        after = textures.Resolve(file, 1).lease;
    }
    EXPECT_NE(after, before);
    EXPECT_NE(after, 0u);
    EXPECT_EQ(textures.Resolve(fillers.front(), 1).lease, after) << "The next picture shares the fresh atlas";
}

// The first frame's atlas is a small one, so that the window shows something soon; the next frame's is larger.
TEST_F(UiTest, WhatTheFirstFrameStoredMovesToALargerAtlas) {
    Textures textures(nullptr);
    Picture text = Filler();
    textures.BeginFrame();
    const uint32_t first = textures.Resolve(text, 1).lease;
    textures.BeginFrame();
    const uint32_t larger = textures.Resolve(text, 1).lease;
    EXPECT_NE(larger, first);

    std::vector<Picture> fillers(8, Filler());
    for (Picture& filler : fillers) EXPECT_EQ(textures.Resolve(filler, 1).lease, larger);
}

// A picture that moves to another atlas looks the same but draws from another texture: while a fresh atlas is due, a
// frame is not still, so that one which checks its still frames finds its change noted.
TEST_F(UiTest, TheTexturesAreNotSettledWhileAFreshAtlasIsDue) {
    Textures textures(nullptr);
    textures.BeginFrame();
    EXPECT_FALSE(textures.IsSettled()) << "The first frame's small atlas gives way in the next";
    textures.BeginFrame();
    EXPECT_TRUE(textures.IsSettled());
    std::deque<Picture> fillers;
    const uint32_t lease = textures.Resolve(fillers.emplace_back(Filler()), 1).lease;
    while (textures.Resolve(fillers.emplace_back(Filler()), 1).lease == lease) {
    }
    EXPECT_FALSE(textures.IsSettled()) << "A full atlas";
    textures.BeginFrame();
    EXPECT_TRUE(textures.IsSettled());
}

// An atlas holds what the pictures need: each full one is followed by a larger one, up to the largest.
TEST_F(UiTest, AFullAtlasIsFollowedByALargerOneUpToTheLargest) {
    Textures textures(nullptr);
    textures.BeginFrame();
    textures.BeginFrame();
    std::deque<Picture> fillers;
    std::vector<int> held;
    for (int atlas = 0; atlas < 3; ++atlas) {
        const uint32_t lease = textures.Resolve(fillers.emplace_back(Filler()), 1).lease;
        int count = 1;
        while (textures.Resolve(fillers.emplace_back(Filler()), 1).lease == lease) ++count;
        held.push_back(count);
        textures.BeginFrame();
    }
    EXPECT_EQ(held, (std::vector<int>{9, 36, 36}));
}

// A software driver takes longer than a frame to make an atlas of the largest side. The frame in which one fills, which
// brings in many pictures at once, as a scene's first does, must find the next one made.
TEST_F(UiTest, TheAtlasThatFollowsAFullOneOfTheLargestSideIsMadeAhead) {
    Renderer::Get().Record();
    Gpu gpu;
    Textures textures(&gpu);
    textures.BeginFrame();
    textures.BeginFrame();
    std::deque<Picture> fillers;
    const auto fill = [&] {
        const uint32_t lease = textures.Resolve(fillers.emplace_back(Filler()), 1).lease;
        while (textures.Resolve(fillers.emplace_back(Filler()), 1).lease == lease) {
        }
        textures.BeginFrame();
    };
    fill();
    // Until the atlas that filled has gone, a spare would be a third.
    for (int frame = 0; frame < 40; ++frame) textures.BeginFrame();

    const auto live = [] {
        std::vector<unsigned> names;
        for (unsigned name = 1; name < 100; ++name)
            if (glIsTexture(name)) names.push_back(name);
        return names;
    };
    const std::vector<unsigned> before = live();
    fill();
    const unsigned next = textures.Resolve(fillers.emplace_back(Filler()), 1).texture;
    EXPECT_NE(std::ranges::find(before, next), before.end())
        << "The atlas in use was made in the frame in which the last one filled";
}

}  // namespace
}  // namespace dm
