#pragma once

#include "engine/view.hpp"
#include "game/events/framework/event_look.hpp"

namespace dm {

class Qor_StarRushPlayAreaPopup;

EventLook StarRushLook();
/// The player's place, on the league's home button.
View StarRushRankBadge(Qor_StarRushPlayAreaPopup& popup);
/// What the league asks, before the player starts.
View StarRushInfoPopup(Qor_StarRushPlayAreaPopup& popup);
/// The league's table and the templates of its rows; its how-to-play goes into `feature`.
View StarRushBoard(Qor_StarRushPlayAreaPopup& popup, Node& feature);

}  // namespace dm
