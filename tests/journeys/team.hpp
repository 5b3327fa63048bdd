#pragma once

#include <string>

#include "journeys/player.hpp"

namespace dm {

/// From the community page's Create tab, paid from what the player holds, to the player's new team "name".
void PayForTeam(Player& player, const std::string& name, const std::string& description);
/// The same, with just the coins for it.
void FoundTeam(Player& player, const std::string& name, const std::string& description);
/// What the top bar's coin counter reads.
std::string TopBarCoins(Player& player);
/// `joiner`, signed in as `name`, asks from the community page to join the leader's team, and the leader, on the team's
/// page, takes them in. Both end on their team's page.
void TakeIn(Player& leader, Player& joiner, const std::string& name);
/// Anna founds the private team Owls by taps, and Bert waits at home; both have won `level` levels and sign in on the
/// server.
void FoundOwls(Player& anna, Player& bert, int level);
/// The same, and Anna takes in Bert.
void TeamUp(Player& anna, Player& bert, int level);
/// From a team event's first screen for a player without a team: joins a random team, and closes what the join
/// opened once the cloud has her in it.
void JoinRandomTeam(Player& player);

}  // namespace dm
