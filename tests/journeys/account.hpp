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

/// From the community page's Create tab, with the coins for it, to the player's new team "name".
inline void FoundTeam(Player& player, const std::string& name, const std::string& description) {
    player.Set("CoinsStorage", 100);
    player.WaitFor("Create Team");
    player.TypeInto("TeamNameField", name);
    player.TypeInto("TeamDescriptionField", description);
    player.Tap("ChooseBadge");
    player.WaitFor("Team Badge");
    player.Tap("TeamBadge");
    player.Tap("SelectBadge");
    player.Run(1);
    player.Tap("CreateTeamButton");
}

}  // namespace dm
