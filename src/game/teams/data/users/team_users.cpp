#include "game/teams/data/users/team_users.hpp"

#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"

namespace dm::Qor_LoadTeamUsersFromFirebase {
namespace {

/// Far more than a team holds; a hostile list of members is cut off here.
constexpr size_t MostMembersRead = 200;

const bool forgets = RunEnd::Forget([] { IsUsersOfTeamsDataLoaded = false; });

Task<> LoadUser(std::string id) {
    const auto snapshot = co_await online::Read(
        online::Paths::GetLBUserData(id), "FirebaseUserDataBase LoadUsersData Fail With Exception : ");
    // A record that was cached meanwhile is the one that others share.
    if (!snapshot || !snapshot->exists || Qor_AllUsers::Users.contains(id)) co_return;
    const auto user = std::make_shared<Qor_LBUserDetail>(snapshot->fields, id);
    if (IsBlank(user->DisplayName)) user->DisplayName = RandomUserName();
    Qor_AllUsers::AddOrUpdateUserToAllUser(user);
}

}  // namespace

Task<bool> LoadUsersData(std::vector<std::string> userIds) {
    if (!online::IsAvailable()) co_return false;
    std::vector<Task<>> reads;
    for (const std::string& id : userIds) {
        if (!id.empty() && !Qor_AllUsers::Users.contains(id)) reads.push_back(LoadUser(id));
    }
    for (const Task<>& read : reads) co_await read;
    co_return true;
}

Task<> LoadUsersOfTeam(std::string teamId) {
    co_await LoadUsersData(GetUsersOfTeam(teamId));
}

Task<> LoadUsersOfTeams(std::vector<std::string> teamsId) {
    std::vector<std::string> members;
    for (const std::string& teamId : teamsId) std::ranges::move(GetUsersOfTeam(teamId), std::back_inserter(members));
    if (co_await LoadUsersData(std::move(members))) IsUsersOfTeamsDataLoaded = true;
}

std::vector<std::string> GetUsersOfTeam(const std::string& teamId) {
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(teamId);
    if (!team) return {};
    std::vector<std::string> ids = team->MemberIds();
    if (ids.size() > MostMembersRead) ids.resize(MostMembersRead);
    return ids;
}

}  // namespace dm::Qor_LoadTeamUsersFromFirebase
