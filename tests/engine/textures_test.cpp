#include <thread>

#include <gtest/gtest.h>

#include "engine/render/picture.hpp"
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

// The first frame's atlas is a small one, so that the window shows something soon; the next frame's is full-sized.
TEST_F(UiTest, WhatTheFirstFrameStoredMovesToAFullAtlas) {
    Textures textures(nullptr);
    Picture text = Filler();
    textures.BeginFrame();
    const uint32_t first = textures.Resolve(text, 1).lease;
    textures.BeginFrame();
    const uint32_t full = textures.Resolve(text, 1).lease;
    EXPECT_NE(full, first);

    std::vector<Picture> fillers(30, Filler());
    for (Picture& filler : fillers) EXPECT_EQ(textures.Resolve(filler, 1).lease, full);
}

}  // namespace
}  // namespace dm
