/*
 * Keeps two sets of figures: a record saved in SPrefs with recent level results, purchases and the
 * attendance streak, and session counts of ads and minutes that live only in memory. Changes to
 * the record are saved at once. Attendance checks, watched ads and the minute routine ask the
 * analytics manager to work out the player's category again. OnLevelStart must come before
 * OnAddDataOnLevelOver, which measures the time between them.
 */
#include "game/backend/analytics/experience_stats.hpp"

#include <cmath>

#include "base/format.hpp"
#include "game/backend/analytics/game_analytics_manager.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"

namespace dm {
namespace {

using Collector = Qor_PlayerExperienceLevelStatsDataCollector;

constexpr auto PlayerLevelExperienceDataPrefsKey = "PlayerLevelExperienceData";

/// An empty window's average reads NaN, as the platform's own number text has it.
std::string Shown(float average) {
    return std::isnan(average) ? "NaN" : ToText(average);
}

void RefreshCategory() {
    if (const auto manager = Qor_GameAnalyticsManager::Instance) manager->CalculatePlayerTypeIndex();
}

}  // namespace

void Collector::Awake() {
    if (!Instance) Instance = this;
}

void Collector::Start() {
    // The record must be loaded before the attendance check, which saves it; the other way round,
    // the defaults would overwrite the stored streak.
    LoadPlayerExperienceData();
    RestartRoutine(minutes_, CountMinutes());
    CheckForConsecutiveAttendDays();
}

void Collector::LoadPlayerExperienceData() {
    const std::string text = SPrefs::GetString(PlayerLevelExperienceDataPrefsKey);
    const auto stored = FromJson<PlayerLevelExperienceData>(text);
    if (!stored && !text.empty()) LogError("{} cannot be read, and starts afresh", PlayerLevelExperienceDataPrefsKey);
    playerLevelExperienceData = stored.value_or(PlayerLevelExperienceData());
}

void Collector::SavePlayerExperienceData() const {
    SPrefs::SetString(PlayerLevelExperienceDataPrefsKey, ToJson(playerLevelExperienceData));
}

void Collector::CheckForConsecutiveAttendDays() {
    PlayerLevelExperienceData& record = playerLevelExperienceData;
    const DateTime now = Qor_GameUtilities::Now().AddMinutes(addMinutesTST), last{record.lastOpenedUniqueDayDateTime};
    // A stamp in the future, as after the clock is set back, breaks the streak just like a gap of
    // over 48 hours. With a last stamp of Monday 10:00, Tuesday 09:00 changes nothing and keeps
    // the old stamp, Tuesday 20:00 adds one and moves the stamp, and from there Thursday 21:00, 49
    // hours on, starts again at 1.
    const bool first = last == DateTime(), broken = !first && (last > now || last < now.AddDays(-2));
    if (first || broken || last <= now.AddDays(-1)) {
        record.numberOfConsecutiveAttendDays = broken ? 1 : record.numberOfConsecutiveAttendDays + 1;
        record.lastOpenedUniqueDayDateTime = now.ticks;
    }
    SavePlayerExperienceData();
    RefreshCategory();
}

void Collector::OnLevelStart() {
    levelStartDateTime = Qor_GameUtilities::Now();
}

void Collector::OnAddDataOnLevelOver(bool won) {
    const auto seconds = static_cast<float>((Qor_GameUtilities::Now() - levelStartDateTime).TotalSeconds());
    AddPlayerExperienceData({.levelPlayTimeInSeconds = Qor_GameUtilities::RoundToDigits(seconds, 4), .isWin = won});
}

void Collector::AddPlayerExperienceData(const PlayerLevelStatsData& result) {
    auto& results = playerLevelExperienceData.playerLevelStatsDatas;
    // At ten results the oldest, at the front, makes room for the new one.
    if (results.size() >= collectDataForLevels) results.erase(results.begin());
    results.push_back(result);
    SavePlayerExperienceData();
}

void Collector::OnIAPPurchased() {
    // No category refresh here; the next round of CountMinutes brings it.
    ++playerLevelExperienceData.numberOfInAppPurchased;
    SavePlayerExperienceData();
}

void Collector::OnAdsWatched() {
    ++playerLevelSessionData.numberOfAdsWatched;
    RefreshCategory();
}

void Collector::ResetData() {
    playerLevelSessionData = {};
    playerLevelExperienceData = {};
    SavePlayerExperienceData();
    // Restarted so that the first minute after the reset is a whole one.
    RestartRoutine(minutes_, CountMinutes());
    GamePlayerValueTypeDefinderClass::ClearLastSavedCategory();
}

void Collector::DebugData() const {
    using Stats = PlayerLevelStatsData;
    LogInfo("Avg Tim : {}", Shown(playerLevelExperienceData.Average(&Stats::levelPlayTimeInSeconds)));
    LogInfo("Avg Spi : {}", Shown(playerLevelExperienceData.Average(&Stats::spiralsCreatedInLevel)));
    LogInfo("Avg SpringSeason : {}", Shown(playerLevelExperienceData.Average(&Stats::springSeasonSpiralScore)));
    LogInfo("Avg BombCreated : {}", Shown(playerLevelExperienceData.Average(&Stats::bombsCreatedInLevel)));
}

Routine Collector::CountMinutes() {
    while (true) {
        co_await RealSeconds(60);
        AddInGameplayMinutes(1);
        RefreshCategory();
    }
}

}  // namespace dm
