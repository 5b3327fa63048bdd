/*
 * Counts events of the level through the game's delegates, and works out how many known players
 * are beyond a level. The static counters of a level are cleared when the next one starts, and the
 * others go on until the run ends. The win streak outlasts both, since it is kept in the database.
 */
#include "game/events/framework/level_play_info.hpp"

#include <algorithm>

#include "base/run_end.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/teams/data/users/all_users.hpp"

namespace dm {
namespace {

constexpr auto StreakKey = "LevelWinStreak";

/// The next run counts its own boosters, combos and wins from nothing.
const bool forgets = RunEnd::Forget([] {
    using Info = Qor_LevelPlayInfoData;
    Info::ResetData();
    // ResetData leaves these out because they span levels, so the end of a run has to clear them
    // itself.
    Info::ComboCollect = Info::TotalLevelsPlayed = Info::levelwin = Info::TaskPlay = 0;
});

}  // namespace

using namespace Qor_GameDelegates;

int Qor_LevelPlayInfoData::LevelWinStreak() {
    return Qor_MyDB::GetIntData(StreakKey);
}

void Qor_LevelPlayInfoData::ResetData() {
    ShuffleUse = TimeFrizzerUse = ExtraTimeAddUse = HammerUSe = MovesLeftAfterWin = WatchAd = 0;
}

void Qor_LevelPlayInfoData::OnEnable() {
    // Clearing waits for the next start, so the counts of a finished level can still be read until
    // then.
    onLevelStart.Add(*this, ResetData);
    onLevelWin.Add(*this, [] {
        Qor_MyDB::SETDATA(StreakKey, LevelWinStreak() + 1);
        ++TotalLevelsPlayed;
        ++levelwin;
    });
    // Quitting breaks the streak just as losing does: three wins, a quit and a win leave 1.
    for (Event<>* failure : {&onLevelLose, &onLevelQuit}) failure->Add(*this, [] { Qor_MyDB::SETDATA(StreakKey, 0); });
}

void Qor_LevelPlayInfoData::OnDisable() {
    // Must name the same four events as OnEnable; one left out would be counted twice after
    // enabling again.
    for (Event<>* event : {&onLevelStart, &onLevelWin, &onLevelLose, &onLevelQuit}) event->RemoveAll(*this);
}

bool Qor_LevelWinPercentage::CanShowPercentage(int levelNumber) {
    return minLevel <= levelNumber && levelNumber <= maxLevel && Qor_AllUsers::Users.size() > 1;
}

float Qor_LevelWinPercentage::GetPercentageForLevel(int levelNumber) {
    const auto& users = Qor_AllUsers::Users;
    // Keeps the division below from an empty list, too.
    if (users.size() < 2) return 0;
    const size_t beyond = users.CountAbove(levelNumber);
    // With 50 known players of whom 10 are above the level, this gives 100 * 10 / 50 = 20.
    return 100.f * static_cast<float>(beyond) / static_cast<float>(users.size());
}

}  // namespace dm
