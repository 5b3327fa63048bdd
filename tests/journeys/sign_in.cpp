#include "journeys/sign_in.hpp"

namespace dm {

void BeginSignIn(Player& player, const std::string& account) {
    player.Tap("TopBar/Menu");
    player.Tap("Save Progress");
    player.Tap("Sign in with Google");
    player.WaitFor("Google account");
    player.Do("type", {{"text", account}});
}

void SignIn(Player& player, const std::string& account) {
    BeginSignIn(player, account);
    player.Tap("Continue");
    player.WaitFor("Signed In!");
    player.Tap("OK");
    player.WaitForScene("LevelScene");
}

}  // namespace dm
