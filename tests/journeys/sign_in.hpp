#pragma once

#include <string>

#include "journeys/player.hpp"

namespace dm {

/// From the home page up to the tap that confirms the account's name.
void BeginSignIn(Player& player, const std::string& account);
/// From the home page to the home page, on the account's progress.
void SignIn(Player& player, const std::string& account);

}  // namespace dm
