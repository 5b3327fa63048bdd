#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_PawTrailFeastController;
class Qor_PawTrailFeastEvent;

/// The trail's bar at the top of the home page, which opens its panel.
View PawTrailBar(Qor_PawTrailFeastController& controller);
/// Into `feature`: the panel and its cards, the hint, the start and grand prize popups, and the flight of a reward.
void PawTrailLayout(Qor_PawTrailFeastController& controller, const Qor_PawTrailFeastEvent& event, Node& feature);

}  // namespace dm
