#pragma once

#include <string>

#include "journeys/player.hpp"

namespace dm {

// A tester's tools, from the home page of a game started with `--tester`.

/// Through the settings' social tab, where a tester's tools stand below the version.
void OpenTestModule(Player& player);
void OpenCheats(Player& player);
/// Scrolls the cheat panel down until the control can be reached.
void Reveal(Player& player, const std::string& control);
/// Types a number into a row of the cheat panel and presses the row's button.
void EnterCheat(Player& player, const std::string& row, const std::string& text, const std::string& button = "Set");

}  // namespace dm
