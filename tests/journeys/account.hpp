#pragma once

#include <set>

#include "journeys/player.hpp"
#include "support/cloud_server.hpp"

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

/// From the community page's Create tab, paid from what the player holds, to the player's new team "name".
inline void PayForTeam(Player& player, const std::string& name, const std::string& description) {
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

/// The same, with just the coins for it.
inline void FoundTeam(Player& player, const std::string& name, const std::string& description) {
    player.Set("CoinsStorage", 100);
    PayForTeam(player, name, description);
}

/// What the top bar's coin counter reads.
inline std::string TopBarCoins(Player& player) {
    const Player::Json look = player.Do("look");
    for (const Player::Json& button : look["buttons"])
        if (button["reachable"] && button["name"] == "Coins") return button["label"];
    return "";
}

/// `joiner`, signed in as `name`, asks from the community page to join the leader's team, and the leader, on the team's
/// page, takes them in. Both end on their team's page.
inline void TakeIn(Player& leader, Player& joiner, const std::string& name) {
    joiner.Tap("Community");
    joiner.WaitFor("Create Team");
    joiner.Do("ask_to_join", {{"team", leader.Get("CurrentUser_TeamID")}});
    leader.WaitFor(name + " wants to join");
    // Once the team's page has come to rest: a press while the chat lays out its rows again is lost.
    leader.Run(1);
    leader.Tap("Accept");
    leader.WaitFor(name + " has joined the Team");
    // The team is told first; the records follow.
    const std::string team = leader.Get("CurrentUser_TeamID"), id = joiner.Get("UserUniqueIDForDataSave");
    leader.WaitUntil(name + " in the team's record", [&] {
        const std::string listed = leader.Do("team", {{"team", team}})["fields"].value("TeamUserIDs", "");
        return ("," + listed + ",").find("," + id + ",") != std::string::npos;
    });
    joiner.Restart();
    joiner.WaitForScene("LevelScene");
    joiner.Tap("Community");
    joiner.WaitFor(name + " has joined the Team");
}

/// Anna founds the private team Owls by taps, and Bert waits at home; both have won `level` levels and sign in on the
/// server.
inline void FoundOwls(Player& anna, Player& bert, int level) {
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
    anna.WaitUntil("the top bar's coins after the charge", [&] { return TopBarCoins(anna) == "0"; }, 5);
}

/// The same, and Anna takes in Bert.
inline void TeamUp(Player& anna, Player& bert, int level) {
    FoundOwls(anna, bert, level);
    TakeIn(anna, bert, "bert");
}

/// From a team event's first screen for a player without a team: joins a random team, and closes what the join
/// opened once the cloud has her in it.
inline void JoinRandomTeam(Player& player) {
    player.WaitFor("Random Team");
    player.Tap("Random Team");
    player.WaitFor("Join");
    player.Tap("JoinThisTeam");
    const auto team = [&] { return player.Do("record", {{"user", "me"}})["fields"].value("TeamID", ""); };
    player.WaitUntil("her new team", [&] { return !team().empty(); });
    player.Run(2);
    while (player.CanTap("Close")) player.Tap("Close");
}

/// By the own profile, which the avatar opens.
inline void OpenPlaymates(Player& player) {
    player.Tap("Profile");
    player.Tap("Playmates");
    player.WaitFor("Add Playmates");
}

/// From the page that finds playmates: once the cloud holds the player's record, asks the player by id.
inline void AskToPlay(Player& asker, const std::string& id, const std::string& name) {
    asker.WaitUntil("the record", [&] { return !asker.Do("record", {{"user", id}})["fields"].empty(); });
    asker.TypeInto("PlaymateSearchField", id);
    asker.Tap("Search");
    asker.WaitFor(name);
    asker.Tap("AddPlaymate");
    asker.WaitFor("Request sent");
}

/// The id of the player's first friendship, from the player's friends record in the cloud.
inline std::string FriendshipOf(Player& player) {
    const std::string id = player.Get("UserUniqueIDForDataSave");
    const Player::Json stored = player.Do("document", {{"path", "UserGameFriendDataBase/" + id}})["fields"];
    const Player::Json friends = Player::Json::parse(stored.value("UserGameFriendsData", "{}"))["gameFriends"];
    return friends.empty() ? "" : friends[0].value("friendshipUniqueID", "");
}

/// From both home pages, Anna asks `name` on `bert`'s game by his id and he takes her as his playmate; she ends on her
/// playmates, which list him, and he on his home page.
inline void Befriend(Player& anna, Player& bert, const std::string& name) {
    // His look at his playmates puts his record in the cloud.
    OpenPlaymates(bert);
    bert.Tap("Close");
    OpenPlaymates(anna);
    anna.Tap("AddMates");
    anna.WaitFor("Find Playmates");
    AskToPlay(anna, bert.Get("UserUniqueIDForDataSave"), name);
    bert.WaitFor("Friend Request");
    bert.Tap("AcceptRequest");
    bert.WaitFor("Friend Request Accepted!");
    anna.Back();
    anna.WaitFor("Playmates");
    anna.WaitFor(name);
    // His game writes their friendship once the cloud has answered his accept.
    anna.WaitUntil("their friendship", [&] {
        bert.Run(0.1);
        const std::string friendship = FriendshipOf(anna);
        return !friendship.empty() &&
               anna.Do("document", {{"path", "UserGameFriendshipDataBase/" + friendship}})["exists"].get<bool>();
    });
}

/// The server's operator fills the team of Anna's game up with made-up teammates `prefix` 1, 2..., each of whose
/// records holds the fields of its entry; the team's record then lists them.
inline void AddMadeUpTeammates(
    const CloudServer& server, Player& anna, const std::vector<CloudMap>& teammates, const std::string& prefix = "p") {
    const std::string team = anna.Get("CurrentUser_TeamID");
    const Player::Json stored = anna.Do("team", {{"team", team}})["fields"];
    const std::set<std::string> numbers = {
        "Member", "TeamIcon", "TeamScore", "RequiredLevel", "Help", "TeamRequest", "TrmScore", "LastUpdateTime"};
    CloudMap fields;
    for (const auto& [name, value] : stored.items()) {
        const std::string text = value;
        fields.insert_or_assign(name, numbers.contains(name) ? CloudValue(std::stoll(text)) : CloudValue(text));
    }
    std::string ids = stored["TeamUserIDs"];
    std::vector<CloudWrite> writes;
    const std::vector<std::string> names = {"Dina", "Emil", "Farah", "Gus", "Hana", "Ivo"};
    for (size_t i = 0; i < teammates.size(); ++i) {
        const std::string id = prefix + std::to_string(i + 1);
        CloudMap record = teammates[i];
        for (const auto& [name, value] :
            CloudMap{{"ID", id}, {"DisplayName", names[i % names.size()]}, {"ReachLevel", 40},
                {"Country", "United States"}, {"TeamID", team}, {"LastUpdateTime", server.Now().UnixSeconds()}})
            record.insert_or_assign(name, value);
        writes.push_back(
            {CloudWrite::Kind::Set, CloudDocument({"FBLeaderBoard", "LeaderBoard", "LBData", id}), record});
        ids += "," + id;
    }
    fields.insert_or_assign("TeamUserIDs", ids);
    fields.insert_or_assign("Member", std::stoll(stored["Member"].get<std::string>()) + std::ssize(teammates));
    writes.push_back({CloudWrite::Kind::Set, CloudDocument({"FBLeaderBoard", "LeaderBoard", "LBTeam", team}), fields});
    server.Put(writes);
}

/// A made-up teammate's state in this round of Rovad Uviredo, with these quests done.
inline CloudMap QuestsDone(const CloudServer& server, const std::string& team, const std::vector<std::string>& done) {
    const Player::Json state = {{"EventStartDate", server.Now().ticks}, {"currentTeamID", team}, {"myDoneTasks", done}};
    return {{"TeamQuestPrefsDataString", state.dump()}};
}

/// The end of a league, from Friday to Sunday.
inline const DateTime LeagueEnd = DateTime::From(2026, 3, 9);

/// Founds a team of the player's own, and lets the operator fill it with made-up teammates who scored these points in
/// this league.
inline std::string FoundALeagueTeam(const CloudServer& server, Player& player, const std::string& account,
    const std::string& name, const std::string& prefix, const std::vector<int>& points) {
    player.StartAtHome(40);
    SignIn(player, account);
    player.Tap("Community");
    FoundTeam(player, name, "We cook for the league");
    player.WaitFor("Congratulations, You have created a New team");
    std::vector<CloudMap> teammates;
    for (const int scored : points)
        teammates.push_back({{"TrmScore", scored}, {"LastTrmScoreUpdatedDate", server.Now().ticks}});
    AddMadeUpTeammates(server, player, teammates, prefix);
    player.Tap("Home");
    return player.Get("CurrentUser_TeamID");
}

}  // namespace dm
