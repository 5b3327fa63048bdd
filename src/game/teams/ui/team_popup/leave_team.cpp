#include "game/teams/ui/team_popup/leave_team.hpp"

#include <algorithm>

#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/hooks.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/team_users.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/found/create_team_popup.hpp"
#include "game/teams/ui/found/team_form.hpp"
#include "game/teams/ui/found/team_panels.hpp"
#include "game/teams/ui/team_popup/team_popup.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

bool leaving = false;
/// A leave that the run never finished holds up none of the next run's.
const bool putsBack = RunEnd::PutBack<leaving>();

void ForgetTeamEvents() {
    using namespace Qor_DBKeys;
    Qor_CheckEventActivateDeActivate::DeleteEventKeys(TeamTournamentEvent, true, true);
    Qor_CheckEventActivateDeActivate::DeleteEventKeys(TeamTreasureEvent, true, true);
    for (const char* key : {TeamTreasureScore, TeamTournamentScore, TeamTournamentDataKey, TeamTreasureDataKey})
        SPrefs::DeleteKey(key);
    online_hooks::teamLeft();
}

/// The player's record, left with no team score of the old team.
void ClearTeamScores(Qor_LBUserDetail& player) {
    player.Request = 0;
    player.TeamTournamentScore = 0;
    player.TeamTreasureScore = 0;
}

/// The team's members, best first, by their own records: the cache's, and where the cache holds none of those who stay
/// and the player leads, those read now, so that her lead goes on to one of them whatever her device had cached.
Task<std::vector<std::string>> MembersBestFirst(TeamRecord team, std::string leaver) {
    std::vector<std::string> order;
    for (const UserRecord& member : Qor_AllTeams::GetTeamMembers(team->TeamID)) order.push_back(member->ID);
    const std::vector<std::string> others = Qor_TeamManager::OtherMembers(*team, leaver);
    const bool anyStays = std::ranges::any_of(
        order, [&others](const std::string& id) { return std::ranges::find(others, id) != others.end(); });
    if (anyStays || team->Leader != leaver) co_return order;
    co_await Qor_LoadTeamUsersFromFirebase::LoadUsersData(others);
    const std::vector<std::string> listed = team->MemberIds();
    UserList staying;
    for (const std::string& id : others) {
        const UserRecord user = Qor_AllUsers::GetUserDetail(id);
        if (user && Qor_AllUsers::IsInTeam(*user, team->TeamID, listed)) staying.push_back(user);
    }
    std::ranges::stable_sort(staying, std::greater(), &Qor_LBUserDetail::reachLevel);
    for (const UserRecord& user : staying) order.push_back(user->ID);
    co_return order;
}

}  // namespace

namespace Qor_LeaveCurrentTeam {

bool IsLeaving() {
    return leaving;
}

Routine LeaveTeam_JoinNewIfProvided(std::string CurrentTeamId, TeamRecord newTeam, Action FinalAction) {
    leaving = true;
    // Noted before anything is written: a stop between the new team's commit and the old one's is finished at the
    // next start.
    Qor_TeamManager::NoteLeaving(CurrentTeamId);
    // The new team takes the player before the old one loses them: one that others have filled meanwhile turns them
    // away, and they stay where they are. One whose answer did not come may have taken them or not: the note stays,
    // for the next start to finish the switch or forget it as the stored record tells.
    if (newTeam) {
        const Qor_TeamManager::Joining joined =
            co_await Qor_TeamManager::AddTeamMember(newTeam, *Qor_CurrentUser::User());
        if (joined != Qor_TeamManager::Joining::Joined) {
            const bool full = joined == Qor_TeamManager::Joining::Full;
            Qor_ToastMessageController::ShowToastMessage(full ? "Team is full!" : online_texts::Offline);
            if (full) Qor_TeamManager::LeavingDone();
            leaving = false;
            co_return;
        }
    }
    Qor_APIHandler::IsUserLeaveTeam = true;
    SetSceneLoading(true);
    Qor_APIHandler::isUpdateUsers = true;
    co_await Qor_LoadTeamUsersFromFirebase::LoadUsersOfTeam(Qor_CurrentTeam::Team()->TeamID);

    const int membersCount = Qor_TeamManager::GetTotalUsersInTeamFromAllUsersData(CurrentTeamId);
    ForgetTeamEvents();
    UserRecord player = Qor_CurrentUser::User();
    const TeamRecord oldteam = co_await Qor_TeamManager::GetTeamFromServerByTeamID(CurrentTeamId);
    // Members who could not be loaded still count: the team goes only when its list names nobody else either.
    bool left = true;
    if (!oldteam) {
        Qor_DebugFile::DebugNormalMsg("LeaveTeam: the old team is gone already: " + CurrentTeamId);
    } else if (membersCount < 2 && Qor_TeamManager::OtherMembers(*oldteam, player->ID).empty()) {
        // A delete that did not land leaves the team listing her alone: the next start deletes it.
        left = co_await Qor_TeamManager::DeleteTeamFromServer(CurrentTeamId) == online::Written::Done;
    } else {
        const std::vector<std::string> cachedOrder = co_await MembersBestFirst(oldteam, player->ID);
        const Task<bool> deletion = Qor_Team_Chat_Operations::DeleteRequestingHeartMessages(CurrentTeamId, player->ID);
        for (float waited = 0; !deletion.IsDone() && waited <= 1.0f; waited += 0.1f) co_await RealSeconds(0.1f);
        Qor_MessageSendHalper::SendLeftTeamMessage(*player, CurrentTeamId);
        co_await RealSeconds(0.1f);
        const auto takeOut = [leaver = *player, cachedOrder](Qor_TeamDetail& team) {
            // A player whom the stored list no longer names has been taken out already, by a kick meanwhile.
            if (team.TeamUserIDs.empty() || team.Lists(leaver.ID))
                Qor_TeamManager::TakeOutOfTeam(team, leaver, cachedOrder);
        };
        takeOut(*oldteam);
        // Heard before the record is written whole: that write would otherwise overtake the take-out's, and a stop
        // between would leave the team listing a player who names none.
        left = co_await Qor_TeamManager::ChangeTeam(oldteam, takeOut, player->ID);
    }
    // A take-out that did not land is tried again at the next start.
    if (left) Qor_TeamManager::LeavingDone();

    player = Qor_CurrentUser::User();
    if (newTeam) {
        Qor_CurrentTeam::UpdateTeamWithGivenTeamDetails(newTeam);
        player->TeamID = newTeam->TeamID;
        ClearTeamScores(*player);
        Qor_CurrentUser::SetCurrentUser(player);
        Qor_UserManager::UpdateUserToServer(player);
        Qor_AllUsers::AddOrUpdateUserToAllUser(player);
        SPrefs::SetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID, newTeam->TeamID);
        co_await RealSeconds(0.1f);
        Qor_MessageSendHalper::SendJoinedMessage(*player, newTeam->TeamID).Then(Forever(), [](const Task<bool>& told) {
            if (!told.Succeeded() || !told.Result())
                Qor_DebugFile::DebugErrorMsg("LeaveTeam Error here: the joining line was not posted");
        });
        Qor_CurrentTeam_ChatManager::ListenMyTeamChat(newTeam->TeamID);
        if (const auto router = Qor_PopupManager::THIS) router->WhichPopupOn(SelectPopup::Qor_ChatPopup, true);
        if (const auto hub = Qor_CommunityPopupCotroller::THIS) hub->ChatButtonClick();
    } else {
        Qor_CurrentTeam::Initialize();
        SPrefs::DeleteKey(TeamChatModuleCommonStringKeys::CurrentUser_TeamID);
        player->TeamID.clear();
        ClearTeamScores(*player);
        Qor_CurrentUser::SetCurrentUser(player);
        Qor_UserManager::UpdateUserToServer(player);
        Qor_AllUsers::AddOrUpdateUserToAllUser(player);
        co_await RealSeconds(0.1f);
        if (const auto panel = Qor_CreateTeamPanel::THIS) panel->isModifiedTeam = false;
        Qor_CurrentTeam_ChatManager::FlusOldChatPanel();
        if (const auto router = Qor_PopupManager::THIS) router->WhichPopupOn(SelectPopup::Qor_CreateTeamPopup, true);
        if (const auto hub = Qor_CommunityPopupCotroller::THIS) hub->CreateButtonClick();
    }
    co_await RealSeconds(0.1f);
    Qor_APIHandler::isUpdateUsers = false;
    // The team view no longer shows the player's own team.
    Qor_TeamPopup::IsViewTeam = false;
    co_await RealSeconds(0.1f);
    SetSceneLoading(false);
    Qor_CurrentTeam_ChatManager::onTeamPanelChatModified.Raise();
    Qor_GameDelegates::RaiseOnUserTeamDataChaged();
    leaving = false;
    if (FinalAction) FinalAction();
}

}  // namespace Qor_LeaveCurrentTeam

void LeaveTeam(TeamRecord newTeam) {
    const std::string teamId = Qor_CurrentUser::User()->TeamID;
    const Ref<Qor_PopupManager> router = Qor_PopupManager::THIS;
    if (IsBlank(teamId) || Qor_LeaveCurrentTeam::IsLeaving() || !router) return;
    router->StartRoutine(Qor_LeaveCurrentTeam::LeaveTeam_JoinNewIfProvided(teamId, std::move(newTeam), {}));
}

}  // namespace dm
