/*
 * Moves player records between the cloud and the cache of all users. Whole-record writes go
 * through one preparation that refuses or stamps the record, while partial writes stamp just the
 * fields they send. The stamp matters because the users listener asks for documents by
 * `LastUpdateTime`. Reading by id turns a failed request and an empty document alike into null,
 * and caching is a step on top of that. Deleting a player settles the team first, then the
 * device's state, then the document.
 */
#include "game/teams/data/users/user_manager.hpp"

#include "base/clock.hpp"
#include "base/log.hpp"
#include "base/random.hpp"
#include "base/strings.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_data_manager.hpp"
#include "services/cloud/cloud_database.hpp"

namespace dm::Qor_UserManager {
namespace {

using namespace online;

/// None when the record may not be sent; otherwise the record is stamped for sending.
Paths::Document PrepareWrite(const UserRecord& user) {
    // The order matters: offline, the pending flag `isUpdateUsers` stays as it was, but once the
    // cloud is available it is cleared even if the record is then refused for a missing id.
    if (!IsAvailable()) return std::nullopt;
    Qor_APIHandler::isUpdateUsers = false;
    if (!user || IsBlank(user->ID)) return std::nullopt;
    ++Qor_APIHandler::FirebaseUpdateRequestCount;
    // The stamp is written into the caller's shared record, not into a copy, so callers must build
    // the dictionary after this call for the new time to be sent.
    user->LastUpdateTime = Clock::Get().UtcNow().UnixSeconds() + Random().Range(1, 30);
    return Paths::GetLBUserData(user->ID);
}

UserRecord Cache(const CloudSnapshot& snapshot) {
    const auto user = std::make_shared<Qor_LBUserDetail>(snapshot.fields, snapshot.Id());
    Qor_AllUsers::AddOrUpdateUserToAllUser(user);
    return user;
}

}  // namespace

Task<bool> UpdateUserToServer(UserRecord user) {
    const Paths::Document document = PrepareWrite(user);
    if (!document) co_return false;
    CloudMap fields = user->ToDictionary();
    // Other players add themselves to the visitors as stored: this device's copy may not hold them yet. The team
    // quest's, the team treasure's and the Squad League's claims go in by their own transactions, which an older copy
    // would undo.
    fields.erase(Qor_LBUserDetail::ViewedUsers_Path);
    // An erased field is simply not part of the update, so the cloud keeps the value it has
    // stored.
    fields.erase(Qor_LBUserDetail::TeamQuestClaims_Path);
    fields.erase(Qor_LBUserDetail::TeamTreasureClaims_Path);
    fields.erase(Qor_LBUserDetail::SquadLeagueClaims_Path);
    co_return co_await Outcome(document->Update(std::move(fields)), "UserManager Update Complete With Exception : ");
}

Task<bool> UpdateUserFields(std::string userId, CloudMap fields) {
    if (!IsAvailable() || IsBlank(userId)) co_return false;
    const Paths::Document document = Paths::GetLBUserData(userId);
    if (!document) co_return false;
    ++Qor_APIHandler::FirebaseUpdateRequestCount;
    // Overwrites any `LastUpdateTime` the caller put into the map. Without a fresh time, the
    // change could fall outside the window that the users listener asks for.
    fields[Qor_LBUserDetail::LastUpdateTime_Path] = Clock::Get().UtcNow().UnixSeconds() + Random().Range(1, 30);
    co_return co_await Outcome(document->Update(std::move(fields)), "UserManager Update Complete With Exception : ");
}

Task<bool> ChangeUserFields(std::string userId, std::function<CloudMap(const CloudSnapshot&)> change) {
    // This is a plain function, not a coroutine, so a refusal has to be wrapped in a finished
    // task.
    if (!IsAvailable() || IsBlank(userId)) return Task<bool>::Resolved(false);
    ++Qor_APIHandler::FirebaseUpdateRequestCount;
    // May run more than once, as the transaction is repeated after a competing write, so `change`
    // should depend on nothing but the stored document it is given.
    const auto stamped = [change = std::move(change)](const CloudSnapshot& stored) {
        CloudMap fields = change(stored);
        // An empty map must stay empty: adding the time here would turn "nothing to change" into a
        // write.
        if (!fields.empty())
            fields[Qor_LBUserDetail::LastUpdateTime_Path] = Clock::Get().UtcNow().UnixSeconds() + Random().Range(1, 30);
        return fields;
    };
    return UpdateFrom(Paths::GetLBUserData(userId), stamped, "UserManager Update Complete With Exception : ");
}

Task<bool> ReleaseFromTeam(std::string userId, std::string teamId) {
    // Both read with the blanks around them trimmed, as the game and the cloud read a player's team.
    return ChangeUserFields(userId, [teamId = std::string(Trim(teamId))](const CloudSnapshot& stored) {
        // The check for an empty id keeps a player without a team from matching a blank `teamId`.
        // A stored " T1 " does match "T1", while a stored "T2" gives an empty map and is left as
        // it is.
        const bool named = !teamId.empty() && Trim(stored[Qor_LBUserDetail::TeamID_Path].ToString()) == teamId;
        return named ? CloudMap{{Qor_LBUserDetail::TeamID_Path, ""}} : CloudMap{};
    });
}

Task<bool> AddUser(UserRecord user) {
    const Paths::Document document = PrepareWrite(user);
    // Unlike an update, this sends every field of the dictionary, claims and visitors included,
    // since no document need exist yet.
    if (!document || !co_await Outcome(document->Set(user->ToDictionary()), "addUser exception:: ")) co_return false;
    Qor_DebugFile::DebugMsgWithColor(user->ID + " user has been added :: ", "green");
    co_return true;
}

Task<bool> RemoveUser(std::string userId) {
    const Paths::Document document = Paths::GetLBUserData(userId);
    if (!IsAvailable() || !document) co_return false;
    ++Qor_APIHandler::FirebaseUpdateRequestCount;
    // Touches the cloud document alone: the cached record and the device's state stay.
    co_return co_await Outcome(document->Delete(), "addUser exception:: ");
}

Task<UserRecord> FetchUser(std::string ID) {
    if (!Qor_FirebaseInit::IsFirebaseInitDone()) co_await Qor_FirebaseInit::InitFirebase();
    if (IsBlank(ID)) co_return nullptr;
    const auto snapshot = co_await Read(Paths::GetLBUserData(ID), "UserManager FatchUser Complete With Exception : ");
    // No snapshot means that the read failed, while a snapshot without fields means that there is
    // no usable record. Callers get null for both and cannot tell them apart.
    if (!snapshot) co_return nullptr;
    if (!snapshot->fields.empty()) co_return std::make_shared<Qor_LBUserDetail>(snapshot->fields, ID);
    Qor_DebugFile::DebugErrorMsg("FetchUser userdoct is null: " + ID);
    co_return nullptr;
}

Task<UserRecord> GetUserFromServerByID(std::string UserID) {
    const UserRecord user = co_await FetchUser(UserID);
    if (user) Qor_AllUsers::AddOrUpdateUserToAllUser(user);
    co_return user;
}

Task<UserList> GetUsersFromServerByName(std::string UserName) {
    UserList users;
    const Paths::Collection all = Paths::GetLBDataPath();
    if (!all) co_return users;
    // Each match goes through `Cache`, so a search by name also refreshes the cached records of
    // the players it finds.
    if (const auto found = co_await Find(all->WhereEqualTo(Qor_LBUserDetail::DisplayName_Path, UserName), "NotFound: "))
        std::ranges::transform(*found, std::back_inserter(users), Cache);
    co_return users;
}

void LoadUserIfNotLoaded(const std::string& userID) {
    // The task is not awaited: the record turns up in the cache later, and a second call before
    // that starts another read.
    if (!Qor_AllUsers::Users.contains(userID)) GetUserFromServerByID(userID);
}

Task<> DeleteUserRecord(std::string userid) {
    if (Qor_InternetConnection::IsInternetOff()) co_return;
    UserRecord user = Qor_AllUsers::GetUserDetail(userid);
    // The record is needed just for its team, so a cached one spares a read. If neither source has
    // it, the team step is skipped and the deletion still goes on.
    if (!user) user = co_await GetUserFromServerByID(userid);
    if (user && !IsBlank(user->TeamID)) {
        const TeamRecord team = co_await Qor_TeamManager::GetTeamFromServerByTeamID(std::string(Trim(user->TeamID)));
        // Only a team that lists nobody else goes with the user: its count is written by any player.
        if (team && Qor_TeamManager::OtherMembers(*team, userid).empty())
            Qor_TeamManager::DeleteTeamFromServer(team->TeamID);
    }
    co_await DeleteGivenUser(userid);
}

Task<> DeleteGivenUser(std::string userid) {
    // The device's state is cleared before the cloud is asked, so it is gone even if the deletion
    // then fails and is merely logged.
    Qor_CurrentUserDataManager::DeleteCurrentUsersEventData();
    SPrefs::DeleteKey(TeamChatModuleCommonStringKeys::CurrentUser_TeamID);
    Qor_CurrentUser::Initialize();
    Qor_CurrentTeam::Initialize();
    if (const Paths::Document document = Paths::GetLBUserData(userid))
        co_await Outcome(document->Delete(), "UserManager DeleteUserRecord DeleteOperation Complete With Exception : ");
}

}  // namespace dm::Qor_UserManager
