/*
 * Walks through the 200 baked levels in order, checking that the pictures each one names exist and
 * that its fields agree with each other. It also checks variety: neighbours differ in setting, and
 * the whole run uses at least twelve settings.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/render/sprite.hpp"
#include "game/gameplay/level/level_asset.hpp"

namespace dm {
namespace {

// Drops the last dash and what follows, so "kitchen-2" and "kitchen-3" count as one setting; a
// name with no dash is kept whole, since rfind then gives npos.
std::string SettingOf(const LevelArea& area) {
    return area.background.substr(0, area.background.rfind('-'));
}

void ExpectDrawable(const std::vector<LevelPiece>& pieces) {
    for (const LevelPiece& piece : pieces) {
        EXPECT_TRUE(Sprite::Find(piece.picture)) << piece.picture;
        EXPECT_TRUE(piece.order > 0 && piece.order < LevelArea::OrderLimit) << piece.picture;
    }
}

TEST(BakedLevels, AllLoadWithTheirPicturesAndDifferFromTheirNeighbours) {
    ASSERT_EQ(Levels::LastLevel(), 200);
    std::set<std::string> settings;
    std::string previous;
    for (int number = 1; number <= Levels::LastLevel(); ++number) {
        SCOPED_TRACE(number);
        const auto level = Levels::LoadLevelAsset(number);
        ASSERT_TRUE(level && level->areaPrefab);
        const LevelArea& area = *level->areaPrefab;
        EXPECT_EQ(level->level, number);
        EXPECT_TRUE(Sprite::Find(level->thumbImage));
        EXPECT_EQ(Levels::ThumbnailOf(number), level->thumbImage);
        EXPECT_EQ(Sprite::Find(area.background).Size(), level->boardSize);
        EXPECT_GE(area.spotGroups.size(), 14u);
        ExpectDrawable(area.scenery);
        for (const LevelSpot& spot : area.spotGroups) {
            ExpectDrawable(spot.left);
            ExpectDrawable(spot.right);
        }
        // The exchange hands back the preceding level's setting and stores this one for the next
        // round.
        EXPECT_NE(SettingOf(area), std::exchange(previous, SettingOf(area)));
        settings.insert(SettingOf(area));
    }
    EXPECT_GE(settings.size(), 12u);
}

}  // namespace
}  // namespace dm
