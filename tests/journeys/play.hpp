#pragma once

#include <string>

#include "journeys/player.hpp"

namespace dm {

/// From the home page, until the level takes taps. `mode` is a mode button's name, such as "Rapid Mode".
void StartLevel(Player& player, const std::string& mode = "Standard Mode");
/// Taps every difference, on the "upper" or the "lower" board.
void FindAll(Player& player, const std::string& board = "upper");
/// Taps where there is no difference.
void Miss(Player& player, int times = 1);

// Both go from the home page to the home page.

void WinLevel(Player& player, const std::string& mode = "Standard Mode");
void LoseLevel(Player& player);
/// Takes the welcome back and closes what the home page brings up, until nothing more comes.
void Settle(Player& player);

}  // namespace dm
