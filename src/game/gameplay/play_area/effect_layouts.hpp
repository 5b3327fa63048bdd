#pragma once

#include "engine/view.hpp"

/// The marks and particles of a level. Each is a tree for the world, where a unit is about a finger's width.
namespace dm::level_effects {

View FoundRing(Vec2 spotSize);
View Comet(bool rival);
View Impact(bool rival);
View WrongTap();
View LostLife();
View BoosterBurst();
View HintMarker();
View WandBurst();
View WandMark();

}  // namespace dm::level_effects
