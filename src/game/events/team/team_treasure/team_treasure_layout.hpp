#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_SquadTreasureEventStartCheck;
class Qor_SquadTreasureMainPopUp;
class Qor_SquadTreasure_InfoPopup;
class Qor_WeekMonthlyEventTimer;
struct EventLook;

EventLook TeamTreasureLook();
/// The main, information and hint popups, which it wires to the start check.
View TeamTreasureScreens(Qor_SquadTreasureEventStartCheck& check, Qor_SquadTreasureMainPopUp& popup,
    Qor_SquadTreasure_InfoPopup& info, Qor_WeekMonthlyEventTimer& timer);

}  // namespace dm
