/*
 * Selects a side tab and follows changes of the player's team. A selection runs through
 * SideTabClick, which decides on the sign-in cover, switches the panels and then refreshes the
 * header and the tab buttons. Team events arrive while the component is enabled: RaiseOnUpdate
 * first brings the current user and team up to date from the caches, then opens the chat after a
 * short wait, or the create tab at once.
 */
#include "game/teams/ui/community/community_tabs.hpp"

#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/users_listener.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/ui/controls/looks.hpp"

namespace dm {
namespace {

// Parts that a page doesn't have are null and are skipped.
void Show(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

void Qor_CommunityTabController::OnEnable() {
    Qor_AllUsersListener::onUpdateCurrentTeam.Add(*this, &Qor_CommunityTabController::RaiseOnUpdate);
    Qor_AllUsersListener::onRemoveCurrentTeam.Add(*this, &Qor_CommunityTabController::RaiseOnUpdate);
    Qor_LeaderBoardTeamDelegates::onAddTeam.Add(*this, &Qor_CommunityTabController::OnTeamListed);
}

// Has to drop every event that OnEnable subscribes to, so a new subscription needs a line in both.
// The open tab is forgotten as well.
void Qor_CommunityTabController::OnDisable() {
    CurrentOpenSideTab = NoTab;
    Qor_AllUsersListener::onUpdateCurrentTeam.RemoveAll(*this);
    Qor_AllUsersListener::onRemoveCurrentTeam.RemoveAll(*this);
    Qor_LeaderBoardTeamDelegates::onAddTeam.RemoveAll(*this);
}

void Qor_CommunityTabController::OnTeamListed(TeamRecord team) {
    // A team that the player has just founded reaches the cache after the page moved to its chat.
    if (team && !IsBlank(team->TeamID) && team->TeamID == Qor_CurrentUser::User()->TeamID) RefreshTeamIcon();
}

void Qor_CommunityTabController::SideTabClick(int index) {
    Show(ConnectFBBlock, false);
    CurrentOpenSideTab = index;
    // Has to come before SetTab, which reads from ConnectFBBlock whether the tab is covered.
    SetConnectToFbView(index);
    SetTab(index);
    RefreshTeamIcon();
}

void Qor_CommunityTabController::SetConnectToFbView(int index) {
    Show(ConnectFBBlock, index == static_cast<int>(CommunityTab::Join) && !Qor_GameUtilities::IsLoggedIn());
}

void Qor_CommunityTabController::SetTab(int index) {
    const bool covered = ConnectFBBlock && ConnectFBBlock->IsActiveSelf();
    for (int i = 1; i < static_cast<int>(PanelTabs.size()); ++i) {
        CommunityBoardPanel& tab = PanelTabs[i];
        // A covered tab is current but not shown. Signed out on Join, tab 4 gets the selected
        // theme and a disabled button, yet its panel stays hidden and its DeactiveEvent is raised.
        // An index that matches no tab, such as NoTab, switches them all off.
        const bool current = i == index, shown = current && !covered;
        if (tab.button) tab.button->SetInteractable(!current);
        for (const Ref<Qor_ThemeChanger>& changer : tab.themeChangers) {
            if (changer) changer->SetTheme(current ? 1 : 0);
        }
        Show(tab.Panel, shown);
        (shown ? tab.ActiveEvent : tab.DeactiveEvent)();
        Show(tab.HasChildTopbar, shown);
    }
}

void Qor_CommunityTabController::RefreshTeamIcon() {
    if (Qor_CurrentUser::IsCurrentUserLoaded()) TakeCurrentFromCaches();
    // The hub gets null for a player without a team.
    if (const auto hub = Qor_CommunityPopupCotroller::THIS)
        hub->ShowTeam(Qor_TeamManager::IsJoinedTheTeam() ? Qor_CurrentTeam::Team().get() : nullptr);
    UpdateApplyButtonOnOff();
}

void Qor_CommunityTabController::UpdateApplyButtonOnOff() {
    const bool member = Qor_TeamManager::IsJoinedTheTeam();
    Show(ChatTapButton, member);
    Show(MyTeamTapButton, member);
    Show(CreateTeamTapButton, !member);
    Show(JoinTeamTapButton, !member);
}

void Qor_CommunityTabController::RaiseOnUpdate(TeamRecord team) {
    // The event comes before the player's record is replaced, so the cached one is taken now.
    if (Qor_CurrentUser::IsCurrentUserLoaded()) {
        if (const UserRecord cached = Qor_AllUsers::GetUserDetail(Qor_CurrentUser::User()->ID)) {
            Qor_CurrentUser::SetCurrentUser(cached);
            // The current team is refreshed only if the event names a team and the team of the
            // cached player is itself in the cache.
            if (team && !team->TeamID.empty() && Qor_AllTeams::GetTeamDetail(cached->TeamID))
                Qor_CurrentTeam::UpdateTeam();
        }
    }
    if (Qor_TeamManager::IsJoinedTheTeam()) {
        // Returns at once, leaving the choice of tab to the routine, which asks about membership
        // again after 0.1 seconds.
        StartRoutine(OpenChatSoon());
        return;
    }
    SideTabClick(CommunityTab::Create);
    UpdateApplyButtonOnOff();
}

Routine Qor_CommunityTabController::OpenChatSoon() {
    co_await RealSeconds(0.1f);
    // A team taken away is told while the player's team is still set: by now it is known which it was.
    SideTabClick(Qor_TeamManager::IsJoinedTheTeam() ? CommunityTab::TeamChat : CommunityTab::Create);
    UpdateApplyButtonOnOff();
}

}  // namespace dm
