#pragma once

#include "game/events/solo/basket_rush/basket_rush_button.hpp"

namespace dm {

EventLook BasketRushLook();
/// All the event's screens and its flying basket, wired to one another and to `button`.
View BasketRushLayout(Qor_BasketRushEventUIButton& button);

}  // namespace dm
