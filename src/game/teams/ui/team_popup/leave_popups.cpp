/*
 * Shows the player's own team and confirms leaving it, either for no team or for another one. The
 * team popup reads the cached records and fills its fields, and its buttons open further popups
 * through the shared router. Both confirmations end in LeaveTeam, which does the actual work; the
 * record passed to it decides whether a new team is joined.
 */
#include "game/teams/ui/team_popup/leave_popups.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/found/team_panels.hpp"
#include "game/teams/ui/team_popup/leave_team.hpp"
#include "game/teams/ui/team_popup/team_popup.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

void Open(SelectPopup popup, bool closeOthers) {
    if (const auto router = Qor_PopupManager::THIS) router->WhichPopupOn(popup, closeOthers);
}

void ShowTab(const TeamTabClass& tab, const Qor_TeamDetail& team) {
    if (tab.img) tab.img->sprite = TeamModule().TeamIconList[team.TeamIcon];
    if (tab.nametextbox) tab.nametextbox->SetPlain(team.TeamName);
}

}  // namespace

void Qor_AboutLeaveTeamPopup::Initilized() {
    Qor_PopupView::Initilized();
    // Hidden until SetData has compared the player with the team's leader, so others do not see
    // the edit button before the data is there.
    if (ChangeBtn) ChangeBtn->GetNode().SetActive(false);
    if (LeaveBtn) LeaveBtn->GetNode().SetActive(true);
}

void Qor_AboutLeaveTeamPopup::Show() {
    Qor_PopupView::Show();
    isLeaveClick = false;
    UpdatedTeamDetails();
}

void Qor_AboutLeaveTeamPopup::UpdatePopup() {
    Qor_PopupView::UpdatePopup();
    UpdatedTeamDetails();
}

void Qor_AboutLeaveTeamPopup::UpdatedTeamDetails() {
    // Updates may also arrive while the popup is hidden. Stopping here matters, because a player
    // without a team would otherwise have the create popup opened over whatever is on screen.
    if (!GetNode().IsActiveInHierarchy() || !Qor_CurrentUser::IsInitialize() || !Qor_GameUtilities::IsLoggedIn())
        return;
    const UserRecord player = Qor_AllUsers::GetUserDetail(Qor_CurrentUser::User()->ID);
    if (!player) return;
    // A player whose team has no cached record falls through to the create popup, which replaces
    // the others.
    if (const TeamRecord team = Qor_AllTeams::GetTeamDetail(player->TeamID)) return SetData(team);
    if (const auto panel = Qor_CreateTeamPanel::THIS) panel->isModifiedTeam = false;
    Open(SelectPopup::Qor_CreateTeamPopup, true);
}

void Qor_AboutLeaveTeamPopup::SetData(const TeamRecord& team) {
    if (!team) {
        if (ChangeBtn) ChangeBtn->GetNode().SetActive(false);
        return;
    }
    teamdetail = team;
    const auto set = [](const Ref<Text>& label, std::string text) {
        if (label) label->SetPlain(std::move(text));
    };
    set(fieldAboutTeamData.TeamID, team->TeamID);
    set(fieldAboutTeamData.TeamScore, std::to_string(team->TeamScore));
    if (fieldAboutTeamData.TeamType) ShowTeamType(*fieldAboutTeamData.TeamType, team->TeamType);
    set(fieldAboutTeamData.Help, std::to_string(team->Help));
    set(fieldAboutTeamData.RequiredLevel, std::to_string(team->RequiredLevel));
    set(teamTab.team_description, team->TeamDESC);
    ShowTab(teamTab, *team);
    // Twelve members read as "12/50"; the 50 is fixed text here and does not come from the record.
    if (Members_count_text) Members_count_text->SetPlain(std::to_string(team->Member) + "/50");
    if (ChangeBtn) ChangeBtn->GetNode().SetActive(Qor_CurrentUser::User()->ID == team->Leader);
}

void Qor_AboutLeaveTeamPopup::LeaveClick() {
    if (!Qor_GameUtilities::CanDoOnlineAction()) return;
    isLeaveClick = true;
    // Other popups stay open, so the team is still there if the player answers no.
    Open(SelectPopup::Qor_LeaveTeamPopup, false);
}

void Qor_AboutLeaveTeamPopup::ChangeClick() {
    if (Qor_GameUtilities::CanDoOnlineAction()) Open(SelectPopup::EditTeam, false);
}

void Qor_LeaveTeamPopup::YesClick() {
    // A null record means leaving without joining another team.
    if (Qor_GameUtilities::CanDoOnlineAction()) LeaveTeam(nullptr);
}

void Qor_ChangeTeamPopup::SetData(const TeamRecord& oldOne, const TeamRecord& newOne) {
    if (!oldOne || !newOne) return;
    oldTeam = oldOne;
    newTeam = newOne;
    ShowTab(oldBadge, *oldTeam);
    ShowTab(newBadge, *newTeam);
}

void Qor_ChangeTeamPopup::YesClick() {
    if (Qor_GameUtilities::CanDoOnlineAction() && newTeam) LeaveTeam(newTeam);
}

void OpenChangeTeam(const TeamRecord& team) {
    const auto router = Qor_PopupManager::THIS;
    if (!router) return;
    router->WhichPopupOn(SelectPopup::Qor_ChangeTeamPopup, false);
    // `team` is captured by value because the callback can outlive this call. The old team is read
    // only when the callback runs, so the popup shows the player's team at that moment.
    router->WhenOpen(SelectPopup::Qor_ChangeTeamPopup, [team] {
        if (const auto popup = Qor_ChangeTeamPopup::THIS) popup->SetData(Qor_CurrentTeam::Team(), team);
    });
}

}  // namespace dm
