#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_LevelSceneController;

/// Asks whether the player means to leave the game.
View ExitPopup(Qor_LevelSceneController& controller);

}  // namespace dm
