#pragma once

#include "journeys/player.hpp"

namespace dm {

/// From the home page up to the tap that confirms the account's name.
inline void BeginSignIn(Player& player, const std::string& account) {
    player.Tap("TopBar/Menu");
    player.Tap("Save Progress");
    player.Tap("Sign in with Google");
    player.WaitFor("Google account");
    player.Do("type", {{"text", account}});
}

/// From the home page to the home page, on the account's progress.
inline void SignIn(Player& player, const std::string& account) {
    BeginSignIn(player, account);
    player.Tap("Continue");
    player.WaitFor("Signed In!");
    player.Tap("OK");
    player.WaitForScene("LevelScene");
}

}  // namespace dm
