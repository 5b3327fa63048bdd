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

/// Whether the cloud holds no record of the user.
Task<bool> LoadUser(std::string id) {
    const auto snapshot = co_await online::Read(
        online::Paths::GetLBUserData(id), "FirebaseUserDataBase LoadUsersData Fail With Exception : ");
    if (!snapshot) co_return false;
    // A record that was cached meanwhile is the one that others share.
    if (!snapshot->exists || Qor_AllUsers::Users.contains(id)) co_return !snapshot->exists;
    const auto user = std::make_shared<Qor_LBUserDetail>(snapshot->fields, id);
    if (IsBlank(user->DisplayName)) user->DisplayName = RandomUserName();
    Qor_AllUsers::AddOrUpdateUserToAllUser(user);
    co_return false;
}

}  // namespace

Task<std::optional<std::vector<std::string>>> LoadUsersFindingAbsent(std::vector<std::string> userIds) {
    if (!online::IsAvailable()) co_return std::nullopt;
    std::vector<std::pair<std::string, Task<bool>>> reads;
    for (const std::string& id : userIds) {
        if (!id.empty() && !Qor_AllUsers::Users.contains(id)) reads.emplace_back(id, LoadUser(id));
    }
    std::vector<std::string> absent;
    for (auto& [id, read] : reads) {
        if (co_await read) absent.push_back(id);
    }
    co_return absent;
}

Task<std::optional<std::vector<std::string>>> FindStillInTeam(std::string teamId, std::vector<std::string> userIds) {
    if (!online::IsAvailable()) co_return std::nullopt;
    std::vector<std::pair<std::string, Task<std::optional<CloudSnapshot>>>> reads;
    for (std::string& id : userIds) {
        Task<std::optional<CloudSnapshot>> read =
            online::Read(online::Paths::GetLBUserData(id), "A team member's record could not be read again: ");
        reads.emplace_back(std::move(id), std::move(read));
    }
    std::vector<std::string> still;
    for (auto& [id, read] : reads) {
        const std::optional<CloudSnapshot> snapshot = co_await read;
        if (!snapshot || (snapshot->exists && Qor_LBUserDetail(snapshot->fields, id).TeamID == teamId))
            still.push_back(id);
    }
    co_return still;
}

Task<bool> LoadUsersData(std::vector<std::string> userIds) {
    co_return (co_await LoadUsersFindingAbsent(std::move(userIds))).has_value();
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
