#pragma once

#include "engine/view.hpp"
#include "game/events/framework/event_look.hpp"

namespace dm {

class Qor_BalloonRace_PlayAreaPopup;

EventLook BalloonRaceLook();
/// The player's place, on the race's home button.
View BalloonRaceRankBadge(Qor_BalloonRace_PlayAreaPopup& popup);
/// What the race asks, before the player joins it.
View BalloonRaceInfoPopup(Qor_BalloonRace_PlayAreaPopup& popup);
/// The race itself; its how-to-play goes into `feature`.
View BalloonRaceBoard(Qor_BalloonRace_PlayAreaPopup& popup, Node& feature);

}  // namespace dm
