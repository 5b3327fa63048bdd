#pragma once

#include "base/enum_names.hpp"
#include "base/run_end.hpp"

namespace dm {

DM_ENUM(PlayareaMode, NormalMode = 5000, TimerMode = 5001, ComputerMode = 5003, LightMode = 5004, FlipMode = 5006);

/// Carries the choice of level and mode into the gameplay scene. Nothing here is saved.
namespace Qor_GameSession {

/// Counted from 1.
inline int SelectedLevel = 1;
inline PlayareaMode SelectedLevelMode = PlayareaMode::NormalMode;
/// From `Select` until the play area takes the selection.
inline bool HasPendingLevelSelection = false;
/// How often the out-of-time screen has opened.
inline int NumberOfTried = 0;

/// Any number that is no mode is the normal one.
constexpr PlayareaMode NormalizeLevelMode(int mode) {
    using enum PlayareaMode;
    for (const PlayareaMode known : {TimerMode, ComputerMode, LightMode, FlipMode}) {
        if (mode == static_cast<int>(known)) return known;
    }
    return NormalMode;
}

inline void SetSelectedLevelMode(PlayareaMode mode) {
    SelectedLevelMode = NormalizeLevelMode(static_cast<int>(mode));
}

inline void Select(int level, PlayareaMode mode) {
    SelectedLevel = level;
    SetSelectedLevelMode(mode);
    HasPendingLevelSelection = true;
}

/// The next run chooses afresh, and counts its own tries. Here, so that it comes with whatever reads the choice.
inline const bool forgets = RunEnd::Forget([] {
    SelectedLevel = 1;
    SelectedLevelMode = PlayareaMode::NormalMode;
    HasPendingLevelSelection = false;
    NumberOfTried = 0;
});

}  // namespace Qor_GameSession
}  // namespace dm
