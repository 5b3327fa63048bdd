/*
 * Reads level files and turns them into the rules that a level is played by. `LoadLevelAsset`
 * caches the parsed assets, and the small getters go through it and `LevelRules::Of`, so they give
 * usable numbers even for a level without a file. Thumbnails and the level count bypass the cache.
 */
#include "game/gameplay/level/level_asset.hpp"

#include <deque>

#include "base/format.hpp"
#include "base/json_tree.hpp"
#include "base/log.hpp"
#include "engine/assets/data.hpp"

namespace dm {
namespace {

std::string PathOf(int level) {
    return Format("levels/LevelData/SpotDifference_{0}.json", level);
}

// Lives and seconds per object do not depend on the mode, so their getters leave it at the
// default.
LevelRules RulesOf(int level, PlayareaMode mode = PlayareaMode::NormalMode) {
    return LevelRules::Of(Levels::LoadLevelAsset(level).get(), mode);
}

}  // namespace

int Qor_SpotDifferenceLevelAsset::GetSpotCountForMode(PlayareaMode mode) const {
    switch (mode) {
        case PlayareaMode::TimerMode: return std::max(1, timerModeSpotCount);
        case PlayareaMode::ComputerMode: return std::max(1, computerModeSpotCount);
        case PlayareaMode::LightMode: return std::max(1, lightModeSpotCount);
        case PlayareaMode::FlipMode: return std::max(1, flipModeSpotCount);
        default: return std::max(1, normalModeSpotCount);
    }
}

// At least one second, because a clock at zero refuses taps and fails the level at once. A time of
// 2 with a multiplier of 60 gives 120.
int Qor_SpotDifferenceLevelAsset::GetLevelTimeSecondsForMode(PlayareaMode mode) const {
    return std::max(
        1, (mode == PlayareaMode::ComputerMode ? computerModeTimeMins : sharedModeTimeMins) * secondMultiplier);
}

// Without an asset it falls back to fixed rules. With one, the values are given by position, so
// they must follow the order targets, lives, seconds, seconds per object.
LevelRules LevelRules::Of(const Qor_SpotDifferenceLevelAsset* asset, PlayareaMode mode) {
    if (!asset)
        return {
            .targets = 10, .lives = 3, .seconds = mode == PlayareaMode::LightMode ? 40 : 45, .secondsPerObject = 40};
    return {asset->GetSpotCountForMode(mode), asset->LifeCount(), asset->GetLevelTimeSecondsForMode(mode),
        asset->RapidModePerObjectTimeSeconds()};
}

namespace Levels {

// The rules, the play button and the level itself ask for the same few levels over and over, so the last few read
// are kept.
std::shared_ptr<const Qor_SpotDifferenceLevelAsset> LoadLevelAsset(int level) {
    constexpr size_t Kept = 40;
    static std::deque<std::pair<int, std::shared_ptr<const Qor_SpotDifferenceLevelAsset>>> recent;
    // A hit does not move the entry, so the one loaded longest ago is dropped first, however often
    // it is used. Callers that still hold a dropped asset keep it alive through their shared
    // pointer.
    if (const auto kept = std::ranges::find(recent, level, &decltype(recent)::value_type::first); kept != recent.end())
        return kept->second;

    std::shared_ptr<const Qor_SpotDifferenceLevelAsset> asset;
    if (!Assets::Exists(PathOf(level))) return asset;
    Attempt("", [&] {
        asset = std::make_shared<Qor_SpotDifferenceLevelAsset>(LoadRecord<Qor_SpotDifferenceLevelAsset>(PathOf(level)));
    });
    // A failed read is not cached, so the next call tries again.
    if (!asset) return asset;
    if (recent.size() == Kept) recent.pop_front();
    recent.emplace_back(level, asset);
    return asset;
}

// The level list shows a page of thumbnails each time the home page is built, and a level's asset is mostly its
// differences.
std::string ThumbnailOf(int level) {
    const auto text = Assets::Read(PathOf(level));
    // An absent file and an absent field both give an empty string.
    return text ? ReadTopLevelText(*text, "thumbImage").value_or("") : "";
}

int LastLevel() {
    // Counts up from 1 to the first gap: files 1, 2, 3 and 5 give 3, and no file 1 gives 0. The
    // result is kept for the whole run, so files added later are not noticed.
    static const int last = [] {
        int level = 0;
        while (Assets::Exists(PathOf(level + 1))) ++level;
        return level;
    }();
    return last;
}

int GetTargetSpotCountForLevel(int level, PlayareaMode mode) {
    return RulesOf(level, mode).targets;
}
int GetLifeCountForLevel(int level) {
    return RulesOf(level).lives;
}
int GetRapidModePerObjectTimeForLevel(int level) {
    return RulesOf(level).secondsPerObject;
}
int GetLevelTimeForMode(int level, PlayareaMode mode) {
    return RulesOf(level, mode).seconds;
}

PlayareaMode getModeInLevel(int level) {
    const auto asset = LoadLevelAsset(level);
    return asset ? asset->defaultMode : PlayareaMode::NormalMode;
}

}  // namespace Levels
}  // namespace dm
