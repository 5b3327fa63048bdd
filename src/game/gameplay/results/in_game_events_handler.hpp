#pragma once

#include "base/event.hpp"
#include "game/backend/analytics/reports.hpp"

namespace dm {

enum class EventGoalTarget;

/// Numbered as the daily quests' goals.
enum class Qor_InGameEventGoal { MagicWand = 0, Hint = 3, TimeFreeze = 4, MixBooster = 12, CommonObject = 13 };

/// Passes the result of a level on to everything that keeps score outside it.
namespace Qor_InGameEventsHandler {

/// What the level has gathered for two of the events.
inline int boosterHarvest = 0, santaFortune = 0;

/// For the daily quests: a booster was used, or a target found.
inline Event<Qor_InGameEventGoal> goalReached;
/// For the daily quests: whether there was no loss since the last win.
inline Event<bool> wonOnFirstTry;

/// Raises Rovad Uviredo's goals from outside the event, a unit at a time. The level's result does not use it.
struct Qor_SquadMission {
    void IncreaseScore(EventGoalTarget eventGoalTarget) const;
};
/// Made on first use and kept.
const Qor_SquadMission& TeamQuest();

/// Of the running level, for the report of its end.
inline Report::LevelUsage usage;

void NotifyPlayareaEvent(Qor_InGameEventGoal goal);

/// Once for each won level, after the reached level has been stored.
void GameWonCallback();
void GameLossCallback();
/// Counts the level as lost, tells the listeners, and leaves for the home scene.
void GiveUpLevel();

}  // namespace Qor_InGameEventsHandler
}  // namespace dm
