#pragma once

#include "game/events/solo/builder_mission/bonus_step.hpp"
#include "game/events/solo/builder_mission/mission_popup.hpp"

namespace dm {

EventLook BuilderMissionLook();
/// The mission popup, its hint and the bonus step's panel.
View BuilderMissionLayout(
    Qor_GranyMissionPopUp& popup, Qor_BuilderMissionPopupManager& bonus, Qor_WeekMonthlyEventTimer& timer);

}  // namespace dm
