/*
 * Passes moments of play on to the analytics listeners. Those reached through an instance are
 * skipped when it does not exist, without holding up the others. The start and the end of a level
 * each send a progression event first and then a detailed one, whose parameters come from
 * `Describe`.
 */
#include "game/backend/analytics/reports.hpp"

#include "base/format.hpp"
#include "game/backend/analytics/byte_brew_events.hpp"
#include "game/backend/analytics/experience_stats.hpp"
#include "game/backend/analytics/game_analytics_manager.hpp"
#include "game/backend/analytics/global_analytics.hpp"
#include "game/core/my_db.hpp"

namespace dm::Report {
namespace {

// The balance is read at the time of the call, so coins paid out before the report are already in
// it.
EventParameters Describe(int level) {
    return {{"Levelno", ToText(level)}, {"coin_balance", ToText(Qor_MyDB::GetRewardData(RewardTypes::Coin))}};
}

EventParameters Describe(int level, const LevelUsage& usage) {
    // Builds on the shorter form, so the start and end events of a level open with the same two
    // parameters.
    EventParameters parameters = Describe(level);
    parameters.insert(parameters.end(),
        {{"booster_timefreeze", ToText(usage.timeFreezes)}, {"booster_magicwand", ToText(usage.magicWands)},
            {"booster_hint", ToText(usage.hints)}, {"watch_ad", ToText(usage.adsWatched)}});
    return parameters;
}

}  // namespace

void Screen(UiEvents screen, SceneName scene) {
    if (const auto events = Qor_FirebaseEvent::instance) events->UIEvent(screen, scene);
}

void Misc(MiscEvents event, EventAction action) {
    if (const auto events = Qor_FirebaseEvent::instance) events->GameMiscEvent(event, action);
}

void FreeCoinsAdWatched() {
    if (const auto stats = Qor_PlayerExperienceLevelStatsDataCollector::Instance) stats->OnAdsWatched();
    // Called without a check here, since the setter itself drops the change when it has no record.
    Qor_GlobalAnalyticsDataSetter::OnAdWatched();
    if (const auto manager = Qor_GameAnalyticsManager::Instance) manager->LogEvent_WatchAd(Qor_MyDB::ReachedLevel());
}

void LevelStarted(int level, SceneName scene) {
    if (const auto stats = Qor_PlayerExperienceLevelStatsDataCollector::Instance) stats->OnLevelStart();
    Screen(UiEvents::gameplayScreen, scene);
    Qor_ByteBrewEvents::ProgressionEvent("Start", level);
    Qor_ByteBrewEvents::StartLevel(Describe(level));
}

void LevelWon(int level, const LevelUsage& usage) {
    Qor_ByteBrewEvents::ProgressionEvent("Complete", level);
    Qor_ByteBrewEvents::WinEvent(Describe(level, usage));
}

void LevelGivenUp(int level, const LevelUsage& usage) {
    // Giving up is reported as a failure; `Describe` adds nothing that would tell the two apart.
    Qor_ByteBrewEvents::ProgressionEvent("Fail", level);
    Qor_ByteBrewEvents::FailEvent(Describe(level, usage));
}

}  // namespace dm::Report
