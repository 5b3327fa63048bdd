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

/// What a read of a user's record found: a record, now cached; none; nothing, as it could not be read; or an id that
/// names no document, and so no player, which is never read.
enum class Found { Cached, Absent, Unread, Unnamed };

Task<Found> LoadUser(std::string id) {
    const online::Paths::Document document = online::Paths::GetLBUserData(id);
    if (!document) co_return Found::Unnamed;
    const auto snapshot = co_await online::Read(document, "FirebaseUserDataBase LoadUsersData Fail With Exception : ");
    if (!snapshot) co_return Found::Unread;
    if (!snapshot->exists) co_return Found::Absent;
    // A record that was cached meanwhile is the one that others share.
    if (Qor_AllUsers::Users.contains(id)) co_return Found::Cached;
    const auto user = std::make_shared<Qor_LBUserDetail>(snapshot->fields, id);
    if (IsBlank(user->DisplayName)) user->DisplayName = RandomUserName();
    Qor_AllUsers::AddOrUpdateUserToAllUser(user);
    co_return Found::Cached;
}

/// The ids whose records the cloud does not hold, and whether every record was heard; none when it could not try.
struct Loaded {
    std::vector<std::string> absent;
    bool whole = true;
};

Task<std::optional<Loaded>> Load(std::vector<std::string> userIds) {
    if (!online::IsAvailable()) co_return std::nullopt;
    std::vector<std::pair<std::string, Task<Found>>> reads;
    for (const std::string& id : userIds) {
        if (!id.empty() && !Qor_AllUsers::Users.contains(id)) reads.emplace_back(id, LoadUser(id));
    }
    Loaded loaded;
    for (auto& [id, read] : reads) {
        const Found found = co_await read;
        if (found == Found::Absent) loaded.absent.push_back(id);
        loaded.whole = loaded.whole && found != Found::Unread;
    }
    co_return loaded;
}

}  // namespace

Task<std::optional<std::vector<std::string>>> LoadUsersFindingAbsent(std::vector<std::string> userIds) {
    std::optional<Loaded> loaded = co_await Load(std::move(userIds));
    if (!loaded) co_return std::nullopt;
    co_return std::move(loaded->absent);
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
    co_return (co_await Load(std::move(userIds))).has_value();
}

Task<bool> LoadWholeUsersData(std::vector<std::string> userIds) {
    const std::optional<Loaded> loaded = co_await Load(std::move(userIds));
    co_return loaded && loaded->whole;
}

Task<> LoadUsersOfTeam(std::string teamId) {
    co_await LoadUsersData(GetUsersOfTeam(teamId));
}

Task<> LoadUsersOfTeams(std::vector<std::string> teamsId) {
    std::vector<std::string> members;
    for (const std::string& teamId : teamsId) std::ranges::move(GetUsersOfTeam(teamId), std::back_inserter(members));
    if (co_await LoadWholeUsersData(std::move(members))) IsUsersOfTeamsDataLoaded = true;
}

std::vector<std::string> GetUsersOfTeam(const std::string& teamId) {
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(teamId);
    if (!team) return {};
    std::vector<std::string> ids = team->MemberIds();
    if (ids.size() > MostMembersRead) ids.resize(MostMembersRead);
    return ids;
}

}  // namespace dm::Qor_LoadTeamUsersFromFirebase
