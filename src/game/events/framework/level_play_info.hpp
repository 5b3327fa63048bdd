#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace dm {

/// What the player used in the current level, and how many levels they have won in a row. It lasts for the whole run.
class Qor_LevelPlayInfoData : public Component {
public:
    static inline int ShuffleUse = 0, TimeFrizzerUse = 0, ExtraTimeAddUse = 0, HammerUSe = 0, MovesLeftAfterWin = 0,
                      WatchAd = 0;
    /// These go on from level to level.
    static inline int ComboCollect = 0, TotalLevelsPlayed = 0, levelwin = 0, TaskPlay = 0;
    /// For testers: the extra times that `AddTSTData` counts as used.
    int _TstSpirals = 0;

    static int LevelWinStreak();
    static void ResetData();
    void AddTSTData() const { ExtraTimeAddUse += _TstSpirals; }

    void OnEnable() override;
    void OnDisable() override;
};

/// How many of the known players have passed a level.
namespace Qor_LevelWinPercentage {

constexpr int minLevel = 1, maxLevel = 7550;

bool CanShowPercentage(int levelNumber);
/// 0 while fewer than two players are known.
float GetPercentageForLevel(int levelNumber);

}  // namespace Qor_LevelWinPercentage
}  // namespace dm
