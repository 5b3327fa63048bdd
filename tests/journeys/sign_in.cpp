/*
 * Signs a `Player` in through the game's own buttons, `SignIn` finishing the dialog that
 * `BeginSignIn` leaves open, and checks a help's coins on two games that share one player.
 */
#include "journeys/sign_in.hpp"

#include <gtest/gtest.h>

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

void StartSignedIn(Player& player, int level, const std::string& account) {
    player.StartAtHome(level);
    SignIn(player, account);
}

int CoinsOnBoth(Player& one, Player& other) {
    return one.Coins() + other.Coins();
}

void ExpectPaidOnceOnBoth(Player& one, Player& other, Player& helper, int coins, int paid) {
    one.WaitUntil("the help's coins", [&] {
        helper.Run(0.1);
        other.Run(0.1);
        return CoinsOnBoth(one, other) >= coins + paid;
    });
    // The wait above is content with `coins + paid` or more; these extra rounds on all three games
    // give a second payment time to arrive before the exact sum is checked.
    for (int round = 0; round < 3; ++round)
        for (Player* game : {&one, &other, &helper}) game->Run(1);
    EXPECT_EQ(CoinsOnBoth(one, other), coins + paid)
        << "one help, paid on one game or the other: " << one.Coins() << " and " << other.Coins();
}

}  // namespace dm
