#pragma once

#include <string>

#include "journeys/player.hpp"

namespace dm {

/// From the home page up to the tap that confirms the account's name.
void BeginSignIn(Player& player, const std::string& account);
/// From the home page to the home page, on the account's progress.
void SignIn(Player& player, const std::string& account);
/// A start at home at `level`, signed in as `account`.
void StartSignedIn(Player& player, int level, const std::string& account);

/// The coins of a player who plays on two games, on both together.
int CoinsOnBoth(Player& one, Player& other);
/// A help to a player who plays on the games `one` and `other`, whose coins on both were `coins`, pays `paid` on one
/// or the other, once, as both run a while beside the `helper`'s game.
void ExpectPaidOnceOnBoth(Player& one, Player& other, Player& helper, int coins, int paid);

}  // namespace dm
