#pragma once

#include "engine/view.hpp"
#include "game/events/framework/event_look.hpp"

namespace dm {

class Qor_WeeklyMenuUIPanel;

EventLook WeeklyMenuLook();
/// Today's task, the week at a glance and the claim.
View WeeklyMenuPopup(Qor_WeeklyMenuUIPanel& panel);
/// The side button, which fills as today's task does.
View WeeklyMenuButton(Qor_WeeklyMenuUIPanel& panel);
/// Today's picture, which flies to the button when the task moves on.
View WeeklyMenuToken(Qor_WeeklyMenuUIPanel& panel);

}  // namespace dm
