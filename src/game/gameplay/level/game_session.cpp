/*
 * Keeps the chosen level and mode valid for the gameplay scene by mapping unknown mode numbers to
 * `NormalMode`.
 */
#include "game/gameplay/level/game_session.hpp"

namespace dm::GameSession {

PlayareaMode NormalizeLevelMode(int mode) {
    for (const PlayareaMode known : AllValues<PlayareaMode>()) {
        if (static_cast<int>(known) == mode) return known;
    }
    return PlayareaMode::NormalMode;
}

// Checks again on reading, since `SelectedLevelMode` is a plain variable that can be set without
// `SetSelectedLevelMode`.
PlayareaMode GetNormalizedSelectedLevelMode() {
    return NormalizeLevelMode(static_cast<int>(SelectedLevelMode));
}

void SetSelectedLevelMode(PlayareaMode mode) {
    SelectedLevelMode = NormalizeLevelMode(static_cast<int>(mode));
}

void Select(int level, PlayareaMode mode) {
    SelectedLevel = level;
    SetSelectedLevelMode(mode);
    HasPendingLevelSelection = true;
    IpadWidth = 1080;
    IpadHeight = 1920;
    WidthAdjust = HeightAdjust = 0;
}

}  // namespace dm::GameSession
