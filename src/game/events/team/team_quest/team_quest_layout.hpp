#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_SquadMissionController;
class Qor_SquadMissionEventStartCheck;
class Qor_WeekMonthlyEventTimer;
struct EventLook;
struct Qor_SquadMissionData;

EventLook TeamQuestLook();

/// Holds the controller's popups and hint, which it wires.
View TeamQuestScreens(
    Qor_SquadMissionController& controller, const Qor_SquadMissionData& data, Qor_WeekMonthlyEventTimer& timer);
/// The held quest's goals, over the home button.
View TeamQuestHomeGoals(Qor_SquadMissionEventStartCheck& check);

}  // namespace dm
