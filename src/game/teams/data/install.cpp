#include "game/teams/data/install.hpp"

#include "engine/scene/node.hpp"
#include "game/backend/account/sign_in.hpp"
#include "game/backend/cloud_save/save_sync.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/lives/lives_mail.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/hooks.hpp"

namespace dm {
namespace {

/// The next account's record would otherwise be put in the last one's team, and the device would go on showing the
/// last one's team chat and paying itself the mails of the last one's helpers.
void ForgetAccount() {
    SPrefs::DeleteKey(TeamChatModuleCommonStringKeys::CurrentUser_TeamID);
    Qor_CurrentUser::Initialize();
    Qor_CurrentTeam::Initialize();
    Qor_CurrentTeam_ChatManager::FlusOldChatPanel();
    Qor_LifeDocListener::StopListening();
}

}  // namespace

void InstallOnlineData(Node& lasting) {
    Qor_APIHandler::isdebugTest = CheckStaff_STORE::IsTester();
    ui_hooks::isFetching.AnswerWith(lasting, Qor_APIHandler::isFetching);
    ui_hooks::isLoadedUsersAndTeams.AnswerWith(lasting, Qor_APIHandler::IsLoadedUsersAndTeams);
    Qor_CommonSigninManager::userRecordDue.Add(lasting, Qor_UserManager::CreateOrUpdateCurrentUserDetails);
    Qor_FirebaseInit::OnFirebaseInit.Add(lasting, [] { Qor_TeamManager::FinishLeaving(); });
    Qor_SaveUserDataScript::progressReset.Add(lasting, ForgetAccount);
    Qor_GameDelegates::onLogout.Add(lasting, ForgetAccount);
    // A sign-in writes the record before the cloud save has been merged, so with the level that the device had.
    Qor_SaveUserDataScript::restarting.Add(lasting, [] { Qor_UserManager::UpdatedUserIfRequire(false); });
}

}  // namespace dm
