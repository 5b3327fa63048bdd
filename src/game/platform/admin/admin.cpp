/*
 * Carries out the staff tools on the shared cloud: team changes, uploads of made-up players, one
 * player's analytics and an export of many players' figures. Each entry point that reaches the
 * cloud asks DevCloud::IsAllowed first, then starts a coroutine that works under the operator
 * token. Team operations are judged against the cached users and teams, go out through the shared
 * Write, and reach the caches only after the commit succeeds. Results travel as a term and
 * arguments through each component's `reported` event.
 */
#include "game/platform/admin/admin.hpp"

#include <algorithm>

#include "base/clock.hpp"
#include "base/files.hpp"
#include "base/json.hpp"
#include "base/log.hpp"
#include "base/strings.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/db_keys.hpp"
#include "game/economy/season_pass/season_pass_data.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "services/cloud/cloud_database.hpp"
#include "services/device/device.hpp"
#include "services/settings.hpp"

namespace dm {
namespace {

namespace Paths = Qor_FirebaseDocumentPaths;
using User = Qor_LBUserDetail;
using Team = Qor_TeamDetail;
using Writes = std::vector<std::pair<std::string, CloudMap>>;

constexpr int MostMembers = Qor_APIHandler::MaxPlayersCountForTeam;

int64_t Stamp() {
    return Clock::Get().UtcNow().UnixSeconds();
}

bool IsMember(const std::string& userId, const std::string& teamId) {
    const UserList members = Qor_AllTeams::GetTeamMembers(teamId);
    return std::ranges::any_of(members, [&](const UserRecord& member) { return member->ID == userId; });
}

// Counts the cached members instead of reading the team's Member figure. Callers write this count,
// plus or minus one, back into that field.
int MemberCount(const std::string& teamId) {
    return static_cast<int>(Qor_AllTeams::GetTeamMembers(teamId).size());
}

}  // namespace

bool DevCloud::IsAllowed() {
    return CheckStaff_STORE::IsUserFromPelloriSoft();
}

const std::string& DevCloud::OperatorToken() {
    return Setting("OperatorToken");
}

namespace NewTeamChat {

bool Qor_FirebaseTeamChatAdmin::CheckIsTester() {
    return CheckStaff_STORE::IsTester();
}

// The log comes first, because the event takes the term by move. It shows the term with its
// placeholders unfilled.
void Qor_FirebaseTeamChatAdmin::Report(std::string term, std::vector<FormatArg> args) {
    LogInfo("Team admin: {}", term);
    reported(std::move(term), std::move(args));
}

void Qor_FirebaseTeamChatAdmin::ChangeTeamLeader_OnlyAdmin() {
    if (!DevCloud::IsAllowed()) return Report("Only a tester's device or the editor edits teams");
    const std::string user = Admin_UserId, team = Admin_TeamId;
    if (!Qor_AllUsers::isUsersLoaded || !Qor_AllTeams::isTeamsLoaded || IsBlank(user) || IsBlank(team))
        return Report("Load the users and teams, and name a user and a team");
    if (!Qor_AllTeams::GetTeamDetail(team) || !Qor_AllUsers::GetUserDetail(user))
        return Report("The caches hold no such team or user");
    // Starts with the lead and the time alone. For a user who is already a member, `users` stays
    // empty and only the team is written.
    CloudMap teamFields{{Team::Leader_Path, user}, {Team::LastUpdateTime_Path, Stamp()}};
    Writes users;
    // The size is tested before the lead moves, so that a refused change leaves the team as it was.
    if (!IsMember(user, team)) {
        // With 4 cached members and room left, the user's record takes the team's ID and Member
        // becomes 5, in the same commit that moves the lead.
        const int count = MemberCount(team);
        if (count >= MostMembers) return Report("The team is full, so its leader stays");
        users.push_back({user, {{User::TeamID_Path, team}, {User::LastUpdateTime_Path, Stamp()}}});
        teamFields[Team::Member_Path] = count + 1;
    }
    StartRoutine(Write("The team has a new leader", std::move(users), {{team, std::move(teamFields)}}));
}

void Qor_FirebaseTeamChatAdmin::AddUserInTeam_OnlyAdmin() {
    if (!DevCloud::IsAllowed()) return Report("Only a tester's device or the editor edits teams");
    const std::string user = Admin_UserId, team = Admin_TeamId;
    if (!Qor_APIHandler::IsLoadedUsersAndTeams() || IsBlank(user) || IsBlank(team) ||
        !Qor_AllTeams::GetTeamDetail(team))
        return Report("Load the users and teams, and name a user and a cached team");
    // A repeated add is refused here, as it would otherwise raise the member figure for someone
    // already counted.
    if (IsMember(user, team)) return Report("The user is in the team already");
    const int count = MemberCount(team);
    if (count >= MostMembers) return Report("The team is full");
    if (!Qor_AllUsers::GetUserDetail(user)) return Report("The cache holds no such user");
    StartRoutine(Write("The user has joined the team",
        {{user, {{User::TeamID_Path, team}, {User::LastUpdateTime_Path, Stamp()}}}},
        {{team, {{Team::Member_Path, count + 1}, {Team::LastUpdateTime_Path, Stamp()}}}}));
}

void Qor_FirebaseTeamChatAdmin::RemoveUserFromTeam_OnlyAdmin() {
    if (!DevCloud::IsAllowed()) return Report("Only a tester's device or the editor edits teams");
    const std::string user = Admin_UserId, team = Admin_TeamId;
    if (!Qor_APIHandler::IsLoadedUsersAndTeams() || IsBlank(user) || IsBlank(team) ||
        !Qor_AllTeams::GetTeamDetail(team))
        return Report("Load the users and teams, and name a user and a cached team");
    // Without this test, removing an outsider would clear their TeamID, whatever team it named,
    // and lower this team's count.
    if (!IsMember(user, team)) return Report("The user is not in the team");
    // The count is taken while the leaver is still in the cached list, hence the minus one: 5
    // cached members are written as 4.
    StartRoutine(Write("The user has left the team",
        {{user, {{User::TeamID_Path, std::string()}, {User::LastUpdateTime_Path, Stamp()}}}},
        {{team, {{Team::Member_Path, MemberCount(team) - 1}, {Team::LastUpdateTime_Path, Stamp()}}}}));
}

void Qor_FirebaseTeamChatAdmin::TestUsersGenerator() {
    constexpr int Made = 10;
    if (!DevCloud::IsAllowed()) return Report("Only a tester's device or the editor makes test players");
    if (!Qor_APIHandler::IsLoadedUsersAndTeams()) return Report("Load the users and teams first");
    if (!testPlayers.AllUserList.empty()) return Report("Already Generated!");
    testPlayers.GenerateDummyUsers(Made);
    Report("Made {0} test players and {1} test teams, the first {2}",
        {std::ssize(testPlayers.AllUserList), std::ssize(testPlayers.AllTeamList), testPlayers.AllUserList[0]->ID});
}

void Qor_FirebaseTeamChatAdmin::LoadUsersAndTeamsOnServer() {
    if (!DevCloud::IsAllowed()) return Report("Only a tester's device or the editor makes test players");
    if (testPlayers.AllUserList.empty()) return Report("Make the test players first");
    Writes users, teams;
    // Stamped now, so that every device's listener hears of them.
    for (const UserRecord& user : testPlayers.AllUserList) {
        // The record itself is stamped, not just the copy that is sent, so the local test player
        // and its cloud document carry the same time.
        user->LastUpdateTime = Stamp();
        users.emplace_back(user->ID, user->ToDictionary());
    }
    for (const TeamRecord& team : testPlayers.AllTeamList) {
        team->LastUpdateTime = Stamp();
        teams.emplace_back(team->TeamID, team->ToDictionary());
    }
    // Set sends whole records, where the team operations use the default Update with a few fields.
    StartRoutine(Write("The test players are in the cloud", std::move(users), std::move(teams), CloudWrite::Kind::Set));
}

void Qor_FirebaseTeamChatAdmin::RemoveUser_OnlyAdmin() {
    if (!DevCloud::IsAllowed() || !Qor_APIHandler::IsLoadedUsersAndTeams() || IsBlank(Admin_UserId)) return;
    Report(Qor_AllUsers::GetUserDetail(Admin_UserId) ? "The user is cached; removing one is not defined"
                                                     : "The cache holds no such user");
}

// The shared last step of the team operations and the upload. Its parameters come by value,
// because the coroutine outlives its caller's locals once it suspends.
Routine Qor_FirebaseTeamChatAdmin::Write(std::string done, Writes users, Writes teams, CloudWrite::Kind kind) {
    std::vector<CloudWrite> writes;
    for (const auto& [id, fields] : users) {
        if (const auto document = Paths::GetLBUserData(id)) writes.push_back({kind, *document, fields});
    }
    for (const auto& [id, fields] : teams) {
        if (const auto document = Paths::GetLBTeamData(id)) writes.push_back({kind, *document, fields});
    }
    // A lookup that gives no path leaves its write out. With 1 user and 1 team, 1 write against 2
    // stops the whole change before anything is sent.
    if (writes.size() != users.size() + teams.size()) {
        Report("The cloud has not started");
        co_return;
    }
    const Task<> written = CloudDatabase::Get().CommitAsOperator(std::move(writes), DevCloud::OperatorToken());
    // Waiting for Settled lets a failed commit resume here too and be reported, with the caches
    // left untouched.
    co_await written.Settled();
    if (!written.Succeeded()) {
        LogError("Team admin: the cloud refused the change: {}", written.ErrorText());
        Report("The cloud refused the change: {0}", {written.ErrorText()});
        co_return;
    }
    for (const auto& [id, fields] : users) {
        if (const UserRecord cached = Qor_AllUsers::GetUserDetail(id)) {
            // The copy is altered, not the cached record, so code that holds the old pointer does
            // not see it change.
            auto changed = std::make_shared<User>(*cached);
            // `at` throws when the key is absent, so each user write passed in must carry a
            // TeamID, as those of the team operations do.
            changed->TeamID = fields.at(User::TeamID_Path).ToString();
            Qor_AllUsers::AddOrUpdateUserToAllUser(changed);
        }
    }
    for (const auto& [id, fields] : teams) {
        if (const TeamRecord cached = Qor_AllTeams::GetTeamDetail(id)) {
            auto changed = std::make_shared<Team>(*cached);
            // Each field is taken only when it was written: adding a user sends no leader, so the
            // cached one stays.
            if (fields.contains(Team::Leader_Path)) changed->Leader = fields.at(Team::Leader_Path).ToString();
            if (fields.contains(Team::Member_Path)) changed->Member = fields.at(Team::Member_Path).ToInt();
            Qor_AllTeams::AddOrUpdateTeamToAllTeam(changed);
        }
    }
    Report(std::move(done));
}

}  // namespace NewTeamChat

void Qor_GetOtherUserGlobalAnylytic::FetchAnylyticData() {
    if (!DevCloud::IsAllowed()) return;
    if (userID.empty()) {
        LogError("Enter user ID");
        return reported("Enter user ID", {});
    }
    // The ID is passed by value, so retyping the field during the read does not change which
    // player the result is named after.
    StartRoutine(Fetch(userID));
}

Routine Qor_GetOtherUserGlobalAnylytic::Fetch(std::string id) {
    co_await NextFrame();
    const auto document = Paths::GetSavaUserDataDetails(id);
    if (!document) {
        LogError("User ID {} does not have data", id);
        reported("User ID {0} does not have data", {id});
        co_return;
    }
    const Task<CloudSnapshot> read = CloudDatabase::Get().ReadAsOperator(*document, DevCloud::OperatorToken());
    co_await read.Settled();
    // A read can succeed and still find no document; both cases end here, and the report tells
    // them apart.
    if (!read.Succeeded() || !read.Result().exists) {
        LogError("<color=red>Task failed! :: </color> IsFaulted {}, IsCanceled False", !read.Succeeded());
        if (read.Succeeded())
            reported("User ID {0} has no cloud save", {id});
        else
            reported("The read failed: {0}", {read.ErrorText()});
        co_return;
    }
    for (const auto& [name, value] : read.Result().fields)
        LogInfo("Server(Key,Value):::: ({0}  ===>  {1})", name, value.ToString());
    const std::string analytics = read.Result()[Qor_DBKeys::GlobalAnalyticsDataKey].ToString();
    // Holds no value when the text does not parse, which also drops the result of an earlier
    // fetch.
    userAnylyticDatas = FromJson<GlobalAnalyticsData>(analytics);
    LogInfo("WaitFetchUserData GlobalAnalyticsDataKey==> {}", analytics);
    reported(userAnylyticDatas ? "Read the analytics of {0}" : "The cloud save of {0} holds no analytics", {id});
}

namespace DevTools {

int Qor_GetBoosterData::SeasonPassEndCoins(int keys, const Qor_DazirPassRewardInfo& rewards) {
    const int required = rewards.GetTotalRequiredRewardKeys();
    // A pass that values no keys pays nothing for them.
    if (keys <= required || rewards.totalEquivalentKeysForGoldenChest <= 0) return 0;
    // Integer division comes first, so only full groups of keys pay. With 57 keys, 40 required, 5
    // keys to a group and 100 coins a group, 17 / 5 gives 3 and the result is 300.
    return (keys - required) / rewards.totalEquivalentKeysForGoldenChest * rewards.totalEquivalentCoinsForGoldenChest;
}

// Picks the known fields out of a save by name, in whatever order they come. A missing field
// leaves its default in the statistic.
Qor_UserStatistic Qor_GetBoosterData::AfterUserDataFetch(
    const CloudMap& document, const std::string& userKey, const Qor_LBUserDetail& user) {
    Qor_UserStatistic statistic{.userId = userKey, .displayName = user.DisplayName};
    for (const auto& [name, value] : document) {
        if (name == "CoinsStorage") statistic.coin = value.ToInt();
        if (name == "CurrentLevelActiveNo") statistic.levelNumber = value.ToInt();
        if (name == "HintBoosterStorage") statistic.tapBreaker = value.ToInt();
        if (name == "TimeFreezeBoosterStorage") statistic.powerGlove = value.ToInt();
        if (name == "MagicWandStorage") statistic.magicWand = value.ToInt();
        if (name == "seasonPassCollectedKeyCount") {
            statistic.seasonPassKeys = value.ToInt();
            statistic.seasonPassEndCoinAmount =
                SeasonPassEndCoins(statistic.seasonPassKeys, Qor_DazirPassData::Get().passRewardData);
        }
        if (name == "seasonPassActiveID") statistic.seasonPassActiveID = value.ToString();
        // The IDs are joined by `$`, so `a$b` counts as 2.
        if (name == "seasonPassPurchaseIDs")
            statistic.seasonPassBoughtCount = static_cast<int>(Split(value.ToString(), "$").size());
        if (name == "BoosterHarvestCompletedCount") statistic.collectionEventProgress = value.ToInt();
    }
    return statistic;
}

std::optional<std::filesystem::path> Qor_GetBoosterData::FileFor(
    const std::filesystem::path& data, const std::string& name) {
    // The file goes into the exporter's folder whatever the name says: a name of the game's own, such as its
    // settings, would replace that file.
    const std::filesystem::path file(name);
    // One plain component passes: `report.json` lands in Statistics under the data folder, while
    // `a/report.json` has a parent and is refused. `.` and `..` have no parent but name folders.
    if (name.empty() || name.find('\0') != std::string::npos || file.has_parent_path() || file.filename() != file ||
        file == "." || file == "..")
        return std::nullopt;
    return data / Folder / file;
}

void Qor_GetBoosterData::GetAllUserBoosterData() {
    if (!DevCloud::IsAllowed()) return;
    StartRoutine(Export());
}

Routine Qor_GetBoosterData::Export() {
    const std::optional<std::filesystem::path> file = FileFor(Device::Get().DataDir(), jsonFilePath);
    if (!file) {
        LogError("The statistics file must be a plain file name, not {}", jsonFilePath);
        reported("Name a file, not a path", {});
        co_return;
    }
    userSaveClass = {};
    LogInfo("Total User {}", Qor_AllUsers::Users.size());
    // A copy, since the routine suspends at each read and the cached map may change in between,
    // which could invalidate an iterator into it.
    const std::vector<std::pair<std::string, UserRecord>> users(Qor_AllUsers::Users.begin(), Qor_AllUsers::Users.end());
    int counter = 0;
    for (const auto& [key, user] : users) {
        // Tested before the count goes up: with maxDataToGet 0 the first user passes at 0 and the
        // second stops at 1, so one user is visited.
        if (counter > maxDataToGet) break;
        ++counter;
        LogInfo("Read Start User {}", counter);
        const auto document = Paths::GetSavaUserDataDetails(user->ID);
        if (!document) continue;
        const Task<CloudSnapshot> read = CloudDatabase::Get().ReadAsOperator(*document, DevCloud::OperatorToken());
        co_await read.Settled();
        // One failed read ends the export before the file is written, so an earlier file stays in
        // place; a user with no save is merely left out.
        if (!read.Succeeded()) {
            LogError("The export stopped at user {}: {}", user->ID, read.ErrorText());
            reported("The export stopped: {0}", {read.ErrorText()});
            co_return;
        }
        if (read.Result().exists)
            userSaveClass.allUserData.push_back(AfterUserDataFetch(read.Result().fields, key, *user));
        LogInfo("Readed User {}", counter);
    }
    if (!ReplaceFile(*file, ToJson(userSaveClass))) {
        reported("The file cannot be written", {});
        co_return;
    }
    reported(
        "Wrote {0} of {1} users to {2}", {static_cast<int>(userSaveClass.allUserData.size()), counter, file->string()});
}

}  // namespace DevTools
}  // namespace dm
