#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_BalloonRace_PlayAreaPopup;

/// The race at a glance, at the edge of a level's win screen.
View BalloonRaceSidePanel(Qor_BalloonRace_PlayAreaPopup& board);
/// The standing of a signed-in player, under the race's "how it works".
View BalloonRaceHintCard();

}  // namespace dm
