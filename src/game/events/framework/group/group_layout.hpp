#pragma once

#include "engine/view.hpp"
#include "game/events/framework/event_look.hpp"

namespace dm {

class Qor_CommonEventController;
class Qor_CommonEventPlayAreaPop;
class Qor_CommonEventStartCheck;
class Qor_WeekMonthlyEventTimer;

/// The info popup, the board and the hint. A level has no schedule, and there they show no countdown.
View GroupEventScreens(
    Qor_CommonEventController& controller, const EventLook& look, Ref<Qor_WeekMonthlyEventTimer> timer);
/// Lies over the home button.
View GroupEventBadges(Qor_CommonEventStartCheck& check);
View GroupEventSidePanel(Qor_CommonEventPlayAreaPop& board, const EventLook& look);

}  // namespace dm
