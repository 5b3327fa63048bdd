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
/// The server's refusal of a chat message sent too soon after the player's others, which a player waits out.
inline constexpr auto TooManyMessages = "Too many messages; wait a few seconds";
/// `joiner` sends the team her request to join, as the screen of a team would. One that the server refuses as sent too
/// soon after her other messages she sends again a few seconds later, as a player who is told so taps again.
void AskToJoin(Player& joiner, const std::string& team);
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
