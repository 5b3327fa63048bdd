#pragma once

#include <string>

#include "journeys/player.hpp"

namespace dm {

/// By the own profile, which the avatar opens.
void OpenPlaymates(Player& player);
/// From the page that finds playmates: once the cloud holds the player's record, asks the player by id.
void AskToPlay(Player& asker, const std::string& id, const std::string& name);
/// The id of the player's first friendship, from the player's friends record in the cloud.
std::string FriendshipOf(Player& player);
/// Once the friendship of the helper's first playmate, as the cloud stores it, holds a request for lives that counts
/// the helper's help; his game runs meanwhile, as it writes the help.
void WaitForHelpStored(Player& helper);
/// From both home pages, Anna asks `name` on `bert`'s game by his id and he takes her as his playmate; she ends on her
/// playmates, which list him, and he on his home page.
void Befriend(Player& anna, Player& bert, const std::string& name);

}  // namespace dm
