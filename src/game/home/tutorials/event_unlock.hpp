#pragma once

#include "game/core/my_db.hpp"

/// The condition behind the "New" on the events tab. It has no steps, so it is not among the tutorials that play.
namespace dm::Qor_UIT_OnEventUnlocks {

constexpr auto ShownKey = "ShowenEventUnlockTab";
constexpr int FirstLevel = 5;

inline bool CanPlayTutorial() {
    return SPrefs::GetInt(ShownKey) == 0 && Qor_MyDB::ReachedLevel() >= FirstLevel;
}

inline void TuronOffNew() {
    SPrefs::SetInt(ShownKey, 1);
}

}  // namespace dm::Qor_UIT_OnEventUnlocks
