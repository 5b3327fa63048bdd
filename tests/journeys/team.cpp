/*
 * Takes games through founding and joining a team, mostly by taps on the screen. Founding goes
 * from FoundTeam, which sets the coins, to PayForTeam, which fills in the Create tab; FoundOwls
 * signs both players in before that, and TeamUp then hands them to TakeIn. Joining passes between
 * two games and the cloud, so each step waits until its result shows on one side before the other
 * side acts on it.
 */
#include "journeys/team.hpp"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "journeys/sign_in.hpp"

namespace dm {

void PayForTeam(Player& player, const std::string& name, const std::string& description) {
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

void FoundTeam(Player& player, const std::string& name, const std::string& description) {
    // This overwrites what the player held, so the charge leaves exactly 0, which FoundOwls
    // checks.
    player.Set("CoinsStorage", 100);
    PayForTeam(player, name, description);
}

std::string TopBarCoins(Player& player) {
    const Player::Json look = player.Do("look");
    for (const Player::Json& button : look["buttons"])
        if (button["reachable"] && button["name"] == "Coins") return button["label"];
    // Empty when no reachable button is named Coins, as when a popup covers the top bar.
    return "";
}

void AskToJoin(Player& joiner, const std::string& team) {
    // The server counts ten chat messages of a player in ten seconds.
    for (int tries = 1;; ++tries) {
        try {
            joiner.Do("ask_to_join", {{"team", team}});
            return;
        } catch (const std::runtime_error&) {
            // An error other than the refusal, or a sixth refusal, goes on to the caller. Five
            // waits of two seconds span the server's ten-second window.
            if (!joiner.ForgiveErrors(TooManyMessages) || tries == 6) throw;
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        joiner.Run(0.1);
    }
}

void TakeIn(Player& leader, Player& joiner, const std::string& name) {
    joiner.Tap("Community");
    joiner.WaitFor("Create Team");
    AskToJoin(joiner, leader.Get("CurrentUser_TeamID"));
    leader.WaitFor(name + " wants to join");
    leader.Tap("Accept");
    leader.WaitFor(name + " has joined the Team");
    // The team is told first; the records follow.
    const std::string team = leader.Get("CurrentUser_TeamID"), id = joiner.Get("UserUniqueIDForDataSave");
    leader.WaitUntil(name + " in the team's record", [&] {
        const std::string listed = leader.Do("team", {{"team", team}})["fields"].value("TeamUserIDs", "");
        // The commas on both sides make the match a whole id: ",p1," is not found in ",p10,p2,",
        // where a bare "p1" would be.
        return ("," + listed + ",").find("," + id + ",") != std::string::npos;
    });
    joiner.Restart();
    joiner.WaitForScene("LevelScene");
    joiner.Tap("Community");
    joiner.WaitFor(name + " has joined the Team");
}

void FoundOwls(Player& anna, Player& bert, int level) {
    anna.StartAtHome(level);
    SignIn(anna, "anna\tsecret");
    bert.StartAtHome(level);
    SignIn(bert, "bert\tsecret");
    anna.Tap("Community");
    anna.WaitFor("Create Team");
    anna.Tap("TypeRight");
    anna.WaitFor("Private");
    FoundTeam(anna, "Owls", "We bake at night");
    anna.WaitFor("Congratulations, You have created a New team");
    EXPECT_EQ(anna.Coins(), 0);
    // The stored coins can reach 0 before the counter on screen does, so the counter gets a wait
    // of its own.
    anna.WaitUntil("the top bar's coins after the charge", [&] { return TopBarCoins(anna) == "0"; }, 5);
}

void TeamUp(Player& anna, Player& bert, int level) {
    FoundOwls(anna, bert, level);
    TakeIn(anna, bert, "bert");
}

void JoinRandomTeam(Player& player) {
    player.WaitFor("Random Team");
    player.Tap("Random Team");
    player.WaitFor("Join");
    player.Tap("JoinThisTeam");
    // A record without the field reads as empty, so the wait lasts until the cloud names a team.
    const auto team = [&] { return player.Do("record", {{"user", "me"}})["fields"].value("TeamID", ""); };
    player.WaitUntil("her new team", [&] { return !team().empty(); });
    player.Run(2);
    while (player.CanTap("Close")) player.Tap("Close");
}

}  // namespace dm
