// The two flows of `Qor_UserManager` that tie the player's record to the device.

#include "base/log.hpp"
#include "base/strings.hpp"
#include "engine/routine/routine.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/team_keys.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_data_manager.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm::Qor_UserManager {
namespace {

using namespace online;
using Qor_DebugFile::DebugMsgWithColor;
using TeamChatModuleCommonStringKeys::CurrentUser_TeamID;

void Adopt(const UserRecord& user) {
    Qor_CurrentUser::SetCurrentUser(user);
    Qor_AllUsers::AddOrUpdateUserToAllUser(user);
}

Task<> ResetTeam() {
    SPrefs::DeleteKey(CurrentUser_TeamID);
    Qor_CurrentTeam::Initialize();
    Qor_CurrentUser::User()->TeamID.clear();
    co_await UpdateUserToServer(Qor_CurrentUser::User());
}

Task<> RestoreTeam(std::string teamId) {
    const Paths::Document document = Paths::GetLBTeamData(teamId);
    if (!document) co_return co_await ResetTeam();
    const auto snapshot = co_await Read(document, "FetchTeam : ");
    // A team that cannot be read just now is still the player's.
    if (!snapshot) co_return;
    if (!snapshot->exists) co_return co_await ResetTeam();

    const auto team = std::make_shared<Qor_TeamDetail>(snapshot->fields, teamId);
    // A team that lists others but not the player let them go, by a leave that a stop cut short after the team's
    // commit: the device's own note of the team is older.
    if (!team->TeamUserIDs.empty() && !team->Lists(Qor_CurrentUser::User()->ID)) {
        LogWarning("The team {} no longer lists the player: the player is in none", teamId);
        co_return co_await ResetTeam();
    }
    Qor_CurrentTeam::UpdateTeamWithGivenTeamDetails(team);
    Qor_AllTeams::AddOrUpdateTeamToAllTeam(team);
    SPrefs::SetString(CurrentUser_TeamID, team->TeamID);
}

Task<> ResumeUser(UserRecord user) {
    DebugMsgWithColor("username : found user in firebase , name " + user->DisplayName);
    UpdateUserToServer(
        Qor_CurrentUserDataManager::GetLocalUpdatedUser(user, Qor_MyDB::ReachedLevel(), user->DisplayName));
    Adopt(user);
    Qor_CurrentUserDataManager::SetCurrentUserIntegerKeysOnLocal();
    co_await RestoreTeam(user->TeamID);
    co_await Qor_TeamManager::FinishLeaving();
    Qor_GameDelegates::RaiseOnUserDataChanged();
}

Task<bool> WaitForAddNewUser(std::string userId) {
    DebugMsgWithColor("username : not found user in firebase add new");
    co_await RealSeconds(0.5f);
    const std::string name = SPrefs::GetString(Qor_DBKeys::Login_UserName);
    const auto user = std::make_shared<Qor_LBUserDetail>();
    user->ID = userId;
    user->DisplayName = IsBlank(name) ? RandomUserName("UserN") : name;
    user->Country = Qor_GameUtilities::GetCurrentCountry();
    user->reachLevel = Qor_MyDB::ReachedLevel();
    if (Qor_CurrentUserDataManager::CompletedAreas) user->areaCompleted = Qor_CurrentUserDataManager::CompletedAreas();
    user->ProfilePicURL = SPrefs::GetString(Qor_DBKeys::GoogleProfileUrl);

    // Only this creates the document: were the player to count as loaded without it, every update would fail.
    if (!co_await AddUser(user)) co_return false;
    Adopt(user);
    Qor_GameDelegates::RaiseOnUserDataParsed();
    co_return true;
}

}  // namespace

Task<bool> CreateOrUpdateCurrentUserDetails() {
    if (Qor_InternetConnection::IsInternetOff()) co_return false;
    const std::string id = Qor_CurrentUser::StoredId();
    if (IsBlank(id)) {
        Qor_DebugFile::DebugErrorMsg("Create User Failed");
        co_return false;
    }
    Qor_APIHandler::IsUserLeaveTeam = false;
    if (!Qor_FirebaseInit::IsFirebaseInitDone()) co_await Qor_FirebaseInit::InitFirebase();

    const auto snapshot =
        co_await Read(Paths::GetLBUserData(id), "UserManager SetUserDetails FatchUser Fail With Exception : ");
    if (!snapshot) co_return false;
    if (snapshot->fields.empty()) co_return co_await WaitForAddNewUser(id);
    co_await ResumeUser(std::make_shared<Qor_LBUserDetail>(snapshot->fields, id));
    co_return true;
}

void UpdatedUserIfRequire(bool isForceUpdate) {
    if (Qor_InternetConnection::IsInternetOff()) return;
    if (!Qor_CurrentUser::IsCurrentUserLoaded()) {
        // A start loads the player's record only once a screen asks for it: a push that must go, such as a won level's
        // points for the team events after a restart, loads it, and then sends what changed, however the load went.
        if (isForceUpdate && Qor_GameUtilities::IsLoggedIn() && Qor_GameUtilities::IsUserIdExist())
            Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(false).Then(
                Forever(), [](const Task<bool>&) { UpdatedUserIfRequire(false); });
        return;
    }
    const UserRecord user = Qor_CurrentUser::User();
    if (user->ID != Qor_CurrentUser::StoredId()) return;

    const bool changed = Qor_CurrentUserDataManager::IsUpdateRequireWithLocalDB();
    DebugMsgWithColor(Format("IsData Updated {0}", changed));
    if (!changed && !isForceUpdate) return;

    UpdateUserToServer(user);
    if (Qor_AllTeams::GetTeamDetail(user->TeamID)) {
        Qor_CurrentTeam::UpdateTeam();
        SPrefs::SetString(CurrentUser_TeamID, user->TeamID);
    } else {
        SPrefs::DeleteKey(CurrentUser_TeamID);
    }
    Qor_CurrentUser::SetCurrentUser(user);
    Qor_GameDelegates::RaiseOnUserDataChanged();
}

}  // namespace dm::Qor_UserManager
