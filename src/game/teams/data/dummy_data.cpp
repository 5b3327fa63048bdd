/*
 * Makes up users and teams in memory, and sends them to the server in a separate step. `AddUsers`
 * appends to `AllUserList`, and `Found` builds a team from listed users through `Join`, which
 * changes both the team and the user. The lists share their records with the teams' making, so
 * `LoadUsersAndTeamsOnServer` has to come after the teams are formed to send users with their
 * `TeamID`.
 */
#include "game/teams/data/dummy_data.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "base/strings.hpp"
#include "game/core/debug_file.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm {
namespace {

std::string RandomCountry() {
    return Qor_TeamModuleScriptable::GetCountryFromIndex(Random().Range(0, 5));
}

// Raises the user's level before adding it to the score, so the two agree: a level 15 user joining
// a team that requires 40 becomes level 40 and adds 40. The first member's id goes in without a
// comma.
void Join(Qor_TeamDetail& team, Qor_LBUserDetail& user) {
    user.TeamID = team.TeamID;
    user.reachLevel = std::max(user.reachLevel, team.RequiredLevel);
    team.TeamScore += user.reachLevel;
    team.Help += user.Help;
    team.TeamRequest += user.Request;
    team.TeamUserIDs += team.Member++ == 0 ? user.ID : "," + user.ID;
}

}  // namespace

void DummyData::GenerateDummyUsers(int count) {
    if (!Qor_APIHandler::IsLoadedUsersAndTeams()) return;
    if (!AllUserList.empty()) return Qor_DebugFile::DebugNormalMsg("Already Generated!");
    AddUsers(count);
    GenerateDummyTeams();
}

void DummyData::LoadUsersAndTeamsOnServer() const {
    if (!Qor_APIHandler::IsLoadedUsersAndTeams()) return;
    for (const UserRecord& user : AllUserList) Qor_UserManager::AddUser(user);
    for (const TeamRecord& team : AllTeamList) Qor_TeamManager::AddNewTeamToServer(team);
}

void DummyData::AddUsers(int count) {
    const auto& module = TeamModule();
    while (count-- > 0) {
        const auto user = std::make_shared<Qor_LBUserDetail>();
        user->ID = GetUniqueId();
        // Goes through the names in turn and starts again after the last, so names may repeat
        // while ids do not. `NameList` must not be empty.
        user->DisplayName = module.NameList[AllUserList.size() % module.NameList.size()];
        user->AvtarPic = Random().Range(0, module.AvtarSpritePicList.Count() - 1);
        user->AvtarFrame = module.AvtarFrameList.RandomIndex();
        user->reachLevel = Random().Range(10, 100);
        user->Country = RandomCountry();
        user->Help = Random().Range(0, 5);
        user->Request = Random().Range(0, 5);
        AddUserIfNotExist(user);
    }
}

void DummyData::GenerateDummyTeams() {
    constexpr int LowestLeaderLevel = 21;
    UserList free;
    std::ranges::copy_if(AllUserList, std::back_inserter(free), &std::string::empty, &Qor_LBUserDetail::TeamID);
    if (free.size() < 2) return;
    const UserRecord leader = Random().Pick(free);
    // The leader is picked at random and there is no second pick, so a call may found nothing even
    // when a stronger user is free.
    if (leader->reachLevel < LowestLeaderLevel) return;
    Found(leader, free, leader->reachLevel);
}

void DummyData::GenerateRivalTeams(int count, int members, int requiredLevel) {
    members =
        std::clamp(members, Qor_APIHandler::memberRequirementForTeamEvents, Qor_APIHandler::MaxPlayersCountForTeam);
    for (int made = 0; made < count; ++made) {
        AddUsers(members);
        // Relies on `AddUsers` putting its new users at the end of the list.
        const UserList team(AllUserList.end() - members, AllUserList.end());
        Found(*std::ranges::max_element(team, {}, &Qor_LBUserDetail::reachLevel), team, requiredLevel);
    }
}

void DummyData::Found(const UserRecord& leader, const UserList& members, int requiredLevel) {
    const auto team = std::make_shared<Qor_TeamDetail>();
    team->TeamID = GetUniqueId();
    team->TeamName = "Team" + TeamModule().GetRandomName();
    team->TeamDESC = "Desc" + TeamModule().GetRandomName();
    team->Leader = leader->ID;
    team->Country = RandomCountry();
    team->TeamIcon = TeamModule().TeamIconList.RandomIndex();
    // Must be set before the first `Join`, which reads it, as it does `TeamID`.
    team->RequiredLevel = requiredLevel;
    Join(*team, *leader);
    for (const UserRecord& user : members) {
        // The leader has joined already and would be counted twice. Users beyond the limit keep an
        // empty `TeamID`, so `GenerateDummyTeams` may still use them.
        if (user != leader && team->Member < Qor_APIHandler::MaxPlayersCountForTeam) Join(*team, *user);
    }
    AddTeamIfNotExist(team);
}

void DummyData::AddUserIfNotExist(const UserRecord& user) {
    if (!user || user->ID.empty() || Contains(user->ID, ".")) return;
    if (std::ranges::none_of(AllUserList, [&](const UserRecord& listed) { return listed->ID == user->ID; }))
        AllUserList.push_back(user);
}

void DummyData::AddTeamIfNotExist(const TeamRecord& team) {
    if (!team) return;
    // Erases by pointer, so it takes off this very record, whose id may have been emptied after it
    // was listed.
    if (team->TeamID.empty()) return void(std::erase(AllTeamList, team));
    if (std::ranges::none_of(AllTeamList, [&](const TeamRecord& listed) { return listed->TeamID == team->TeamID; }))
        AllTeamList.push_back(team);
}

// Draws until a number is unused, then reserves it in `ids_` at once, so users and teams made here
// do not share an id even before they are listed.
std::string DummyData::GetUniqueId() {
    std::string id;
    do id = std::to_string(Random().Range(500'000, 1'000'000));
    while (CheckUserIdIsExist(id));
    return *ids_.insert(id).first;
}

bool DummyData::CheckUserIdIsExist(const std::string& id) const {
    return ids_.contains(id) || Qor_AllUsers::Users.contains(id) || Qor_AllTeams::Teams.contains(id);
}

}  // namespace dm
