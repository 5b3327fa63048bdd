#pragma once

#include "engine/view.hpp"
#include "game/events/solo/booster_rush/booster_rush_panel.hpp"

namespace dm {

View BoosterRushPanel(Qor_BoosterRushPanelHandler& panel);
View BoosterRushButton(Qor_BoosterRushPanelHandler& panel);
/// Gives the play button its jump and its sparks.
void AddWinFlourish(Node& playButton, Qor_BoosterRushAnimationController& controller);

}  // namespace dm
