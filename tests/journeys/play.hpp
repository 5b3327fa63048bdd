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
/// Takes what the home page offers, and then clears the way to `button`, claiming rather than closing.
void FreeHomePage(Player& player, const std::string& button);
/// From the home page, the Events page, scrolled until the card of that name can be tapped.
void ShowEventCard(Player& player, const std::string& card);
/// The same, and taps the card.
void TapEventCard(Player& player, const std::string& card);
/// Taps the event's home button, once the home page shows it. With `takeOffers` the way there first takes what the
/// home page offers (`FreeHomePage`).
void TapEvent(Player& player, const std::string& event, bool takeOffers = false);
/// By the Squad League's card on the Events page, once the home page has settled.
void OpenSquadLeague(Player& player);
/// From the home page: the Squad League's information, whose play joins it, and home again.
void JoinSquadLeague(Player& player);

/// From the home page: the team treasure's information, whose play shows the team's score as `score`, and the home
/// page again.
void StartTheTreasure(Player& player, const std::string& score);
/// A won level that makes the player's own stars of the team treasure `own`.
void WinTreasureStars(Player& player, int own);
/// Whether the device keeps the team treasure's `box`, from 0, as taken.
bool TreasureBoxTaken(Player& player, int box);

/// What the reachable button whose path ends with `name` reads.
std::string LabelOf(Player& player, const std::string& name);
/// What the player holds of a store's int, 0 when none is stored.
int Held(Player& player, const std::string& key);

/// From the home page, by its card on the Events page, the duel's own popup. With `takeOffers` the way there takes
/// what the home page offers (`FreeHomePage`); without, it closes it.
void OpenDuel(Player& player, bool takeOffers = false);
/// Where the device keeps the duel of Vuru Davura.
constexpr auto DuelKey = "ZivevozorEdoruDataKey";
/// A won duel, ended, as the device keeps it, which the next start finds.
void PlantWonDuel(Player& player);

}  // namespace dm
