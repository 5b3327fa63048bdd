/*
 * Prepares the team events' journeys, partly by writing records straight to the server and partly
 * by taps. AddMadeUpTeammates does the writing: it reads the team's record through the player's
 * game, extends it, and puts it back together with one record for each teammate. QuestsDone builds
 * an entry for it, and FoundALeagueTeam founds a team and then fills it the same way. The player
 * must already be in a team by then, since the team's id comes from her game.
 */
#include "journeys/team_events.hpp"

#include <set>

#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"

namespace dm {

void AddMadeUpTeammates(
    const CloudServer& server, Player& anna, const std::vector<CloudMap>& teammates, const std::string& prefix) {
    const std::string team = anna.Get("CurrentUser_TeamID");
    const Player::Json stored = anna.Do("team", {{"team", team}})["fields"];
    // The game hands the fields over as text. Those named here go back as integers and the others
    // as text, so a further numeric field of the team's record has to be listed here to keep its
    // type.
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
        // Ids count from 1 after the prefix: p1, p2 and so on. Filling the same team a second time
        // needs another prefix, or p1 would be written over and listed twice.
        const std::string id = prefix + std::to_string(i + 1);
        CloudMap record = teammates[i];
        // These are defaults: try_emplace leaves a field that the entry already has, so an entry
        // with TeamID "Elsewhere" keeps it while the team still lists that player. Names repeat
        // from the seventh teammate on.
        for (const auto& [name, value] :
            CloudMap{{"ID", id}, {"DisplayName", names[i % names.size()]}, {"ReachLevel", 40},
                {"Country", "United States"}, {"TeamID", team}, {"LastUpdateTime", server.Now().UnixSeconds()}})
            record.try_emplace(name, value);
        writes.push_back(
            {CloudWrite::Kind::Set, CloudDocument({"FBLeaderBoard", "LeaderBoard", "LBData", id}), record});
        ids += "," + id;
    }
    fields.insert_or_assign("TeamUserIDs", ids);
    // The count grows from the stored one: 2 members and 3 teammates make 5.
    fields.insert_or_assign("Member", std::stoll(stored["Member"].get<std::string>()) + std::ssize(teammates));
    writes.push_back({CloudWrite::Kind::Set, CloudDocument({"FBLeaderBoard", "LeaderBoard", "LBTeam", team}), fields});
    server.Put(writes);
}

void TakeTheLivesQuest(Player& player, bool takeOffers) {
    if (takeOffers) FreeHomePage(player, "Community");
    TapEvent(player, "Rovad Uviredo");
    player.Tap("Play");
    player.WaitFor("is taken");
    player.Tap("Quest 1");
    player.WaitFor("Choose");
    player.Tap("Choose");
    // The button's going away is the sign that the choice was accepted.
    player.WaitUntil("the quest", [&] { return !player.CanTap("Choose"); });
    player.WaitFor("Give 2 lives to teammates");
    player.Tap("Close");
    if (takeOffers) Settle(player);
}

CloudMap QuestsDone(const CloudServer& server, const std::string& team, const std::vector<std::string>& done) {
    // The state is kept as JSON text within a single string field, stamped with the server's
    // present time and the team's id.
    const Player::Json state = {{"EventStartDate", server.Now().ticks}, {"currentTeamID", team}, {"myDoneTasks", done}};
    return {{"TeamQuestPrefsDataString", state.dump()}};
}

std::string FoundALeagueTeam(const CloudServer& server, Player& player, const std::string& account,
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
