#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "game/gameplay/level/playarea_types.hpp"

namespace dm {

/// One picture on a board. Lengths are in world units, y up.
struct LevelPiece {
    std::string picture;
    /// Of its centre, from the middle of the board or of its group.
    Vec2 position;
    /// None is the picture's own.
    std::optional<Vec2> size;
    float rotation = 0;
    bool mirrored = false;
    /// Above the background, which is 0, and below `LevelArea::OrderLimit`.
    int order = 1;

    DM_RECORD(picture, position, size, rotation, mirrored, order);
};

/// One difference. With no right pieces it is something that the right board lacks.
struct LevelSpot {
    int index = -1;
    std::string groupName;
    /// The centre of its hit area and of its found mark.
    Vec2 position;
    /// None is the pieces' bounds and `LevelArea::colliderPadding`.
    std::optional<Vec2> hitSize;
    std::vector<LevelPiece> left, right, shared;

    DM_RECORD(index, groupName, position, hitSize, left, right, shared);
};

/// The picture of a level, from which both boards are built.
struct LevelArea {
    /// The orders from here up are for the marks and the torch's shadow.
    static constexpr int OrderLimit = 140;

    /// Its size is the board's.
    std::string background;
    /// What is the same on both boards and never a target.
    std::vector<LevelPiece> scenery;
    std::vector<LevelSpot> spotGroups;
    Vec2 colliderPadding{0.15f};

    DM_RECORD(background, scenery, spotGroups, colliderPadding);
};

/// A level, as stored in levels/LevelData/SpotDifference_N.json. Counts and times are read as at least 1.
struct Qor_SpotDifferenceLevelAsset {
    static constexpr int secondMultiplier = 60;
    static constexpr int DefaultActiveSpotCount = 10;

    int level = 1;
    /// In picture units, a hundred to the world unit; only for an area with no background.
    Vec2 boardSize{1024, 750};
    /// Cut from the board to give its window.
    Vec2 boardViewportPadding{0.35f};
    float boardGap = 0.75f;
    std::optional<LevelArea> areaPrefab;
    std::string thumbImage;
    PlayareaMode defaultMode = PlayareaMode::NormalMode;
    int normalModeSpotCount = DefaultActiveSpotCount, timerModeSpotCount = DefaultActiveSpotCount,
        computerModeSpotCount = DefaultActiveSpotCount, lightModeSpotCount = DefaultActiveSpotCount,
        flipModeSpotCount = DefaultActiveSpotCount;
    int sharedModeTimeMins = 10, rapidModePerObjectTimeSeconds = 40, computerModeTimeMins = 10;
    int lifeCount = 3;

    DM_RECORD(level, boardSize, boardViewportPadding, boardGap, areaPrefab, thumbImage, defaultMode,
        normalModeSpotCount, timerModeSpotCount, computerModeSpotCount, lightModeSpotCount, flipModeSpotCount,
        sharedModeTimeMins, rapidModePerObjectTimeSeconds, computerModeTimeMins, lifeCount);

    int GetSpotCountForMode(PlayareaMode mode) const;
    int GetLevelTimeSecondsForMode(PlayareaMode mode) const;
    int LifeCount() const { return std::max(1, lifeCount); }
    int RapidModePerObjectTimeSeconds() const { return std::max(1, rapidModePerObjectTimeSeconds); }
};

/// What a level asks of the player in one mode.
struct LevelRules {
    int targets = 0, lives = 0, seconds = 0;
    /// For each chance of `TimerMode`.
    int secondsPerObject = 0;

    /// A level without an asset has fixed rules.
    static LevelRules Of(const Qor_SpotDifferenceLevelAsset* asset, PlayareaMode mode);
};

namespace Levels {

/// None for a level that has no asset. A damaged one is logged with its file and the reason, and is none too.
std::shared_ptr<const Qor_SpotDifferenceLevelAsset> LoadLevelAsset(int level);
/// The picture of a level's thumbnail, read without the rest of its asset: empty for a level that has none.
std::string ThumbnailOf(int level);
/// The highest level that has an asset; 0 when none has.
int LastLevel();

int GetTargetSpotCountForLevel(int level, PlayareaMode mode);
int GetLifeCountForLevel(int level);
int GetRapidModePerObjectTimeForLevel(int level);
int GetLevelTimeForMode(int level, PlayareaMode mode);
PlayareaMode getModeInLevel(int level);

}  // namespace Levels
}  // namespace dm
