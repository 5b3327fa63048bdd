#pragma once

#include "game/backend/analytics/firebase_event.hpp"

/// The moments that several screens report, each to every listener that exists.
namespace dm::Report {

void Screen(UiEvents screen, SceneName scene = SceneName::Home);
void Misc(MiscEvents event, EventAction action);

/// What the player has used, as the events of a level's end count it.
struct LevelUsage {
    int timeFreezes = 0, magicWands = 0, hints = 0, adsWatched = 0;
};

/// The ad for free coins has paid.
void FreeCoinsAdWatched();

void LevelStarted(int level, SceneName scene = SceneName::Gameplay);
void LevelWon(int level, const LevelUsage& usage);
void LevelGivenUp(int level, const LevelUsage& usage);

}  // namespace dm::Report
