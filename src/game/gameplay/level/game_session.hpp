#pragma once

#include "game/gameplay/level/playarea_types.hpp"

/// Carries the choice of level and mode into the gameplay scene. Nothing here is saved.
namespace dm::GameSession {

inline int VideoAdsSecondTimerMode = 0;
inline int NumberOfTried = 0;
inline int SelectedLevel = 1;
inline PlayareaMode SelectedLevelMode = PlayareaMode::NormalMode;
/// From a launcher's `Select` until the play area takes the selection.
inline bool HasPendingLevelSelection = false;
inline float IpadWidth = 1080, IpadHeight = 1920;
/// Shifts the level's interface.
inline float WidthAdjust = 0, HeightAdjust = 0;

/// A number that names no playable mode is `NormalMode`.
PlayareaMode NormalizeLevelMode(int mode);
PlayareaMode GetNormalizedSelectedLevelMode();
void SetSelectedLevelMode(PlayareaMode mode);

/// What every launcher does before it loads the gameplay scene.
void Select(int level, PlayareaMode mode);

}  // namespace dm::GameSession
