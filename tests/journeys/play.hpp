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
/// Closes whatever else the home scene has to say, until `button` can be tapped; with `claim`, it takes the prizes that
/// popups hold out, rather than close them.
void ClearTheWayTo(Player& player, const std::string& button, bool claim = false);
/// From the home page, the Events page, scrolled until the card of that name can be tapped, and taps it.
void TapEventCard(Player& player, const std::string& card);

/// Where the device keeps the duel of Vuru Davura.
constexpr auto DuelKey = "ZivevozorEdoruDataKey";
/// A won duel, ended, as the device keeps it, which the next start finds.
void PlantWonDuel(Player& player);

}  // namespace dm
