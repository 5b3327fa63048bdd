#include "game/teams/ui/lists/top_lists.hpp"

#include "base/strings.hpp"
#include "engine/ui/image.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

bool IsPlayersTeam(const std::string& teamId) {
    return Qor_GameUtilities::IsLoggedIn() && !IsBlank(teamId) && teamId == Qor_CurrentUser::User()->TeamID;
}

}  // namespace

void Qor_TopPlayers_LBUserDetail::SetData(UserRecord user, int place, std::optional<int> points) {
    CurrentPrefabUser = std::move(user);
    index = place;
    GetNode().SetActive(CurrentPrefabUser != nullptr);
    if (!CurrentPrefabUser) return;
    ShowPlayerRank(GetNode(), index + 1, CurrentPrefabUser, points.value_or(CurrentPrefabUser->reachLevel));
}

void Qor_TopPlayers_LBUserDetail::OnClick() {
    if (Qor_InternetConnection::IsInternetOff())
        return Qor_ToastMessageController::ShowToastMessage(online_texts::Offline);
    if (CurrentPrefabUser) GetNode().Get<Qor_ProfilePictureController>()->OnButtonClick();
}

void Qor_TopTeam_LBTeamDetail::SetData(TeamRecord team, int place) {
    teamDetail = std::move(team);
    index = place;
    GetNode().SetActive(teamDetail != nullptr);
    if (!teamDetail) return;
    kit::RankRow& row = *GetNode().Get<kit::RankRow>();
    row.Show(index + 1, teamDetail->TeamName, teamDetail->TeamScore, IsPlayersTeam(teamDetail->TeamID));
    // A number outside the list, which any peer may write, shows the first badge.
    const SpriteList& badges = TeamModule().TeamIconList;
    if (badges.Count() > 0) row.picture->sprite = badges[teamDetail->TeamIcon];
}

void Qor_TopTeam_LBTeamDetail::OnClick() {
    if (Qor_InternetConnection::IsInternetOff())
        return Qor_ToastMessageController::ShowToastMessage(online_texts::Offline);
    if (!teamDetail) return;
    const TeamRecord cached = Qor_AllTeams::GetTeamDetail(teamDetail->TeamID);
    if (!cached || IsBlank(cached->TeamUserIDs)) {
        Qor_ToastMessageController::ShowToastMessage("Team Is Deleted And All User of Team Left!");
        // Only a team that the cache holds with nobody in it is known to be empty; one missing from the cache may
        // only not have been loaded.
        if (cached) Qor_TeamManager::DeleteTeamFromServer(cached->TeamID);
        return;
    }
    if (const Ref<Qor_PopupManager> popups = Qor_PopupManager::THIS)
        popups->WhichPopupOn(SelectPopup::AboutJoinTeamPopup, false);
}

void Qor_RecyclableScroller_LBUserDetails::Start() {
    players_.emplace(live::TopPlayers(IsLocal, static_cast<size_t>(MaxCount) + 1));
    list->ShowRecords(*players_, [](Node& cell, const UserRecord& user, int place) {
        cell.Get<Qor_TopPlayers_LBUserDetail>()->SetData(user, place);
    });
}

void Qor_RecyclableScroller_LBTeamDetails::Start() {
    teams_.emplace(live::TopTeams(IsLocal, static_cast<size_t>(MaxCount) + 1));
    list->ShowRecords(*teams_, [](Node& cell, const TeamRecord& team, int place) {
        cell.Get<Qor_TopTeam_LBTeamDetail>()->SetData(team, place);
    });
}

}  // namespace dm
