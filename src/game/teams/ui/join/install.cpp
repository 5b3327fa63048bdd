/*
 * Puts the team joining features into the home scene: chat row operations, rankings, two popups,
 * the join tab and the gate over it. The community tabs and leaderboard hosts must already exist,
 * because everything here is added into them.
 */
#include "game/teams/ui/join/install.hpp"

#include "engine/scene/node.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/install.hpp"
#include "game/teams/ui/community/leaderboard_popup.hpp"
#include "game/teams/ui/join/chat_actions.hpp"
#include "game/teams/ui/join/find_team.hpp"
#include "game/teams/ui/join/join_layout.hpp"
#include "game/teams/ui/lists/top_lists.hpp"
#include "game/teams/ui/lists/top_lists_layout.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {
namespace {

void InstallJoinTab(Node& scene) {
    // Dereferenced at once, so the scene must already hold the tab controller.
    Qor_CommunityTabController& tabs = *scene.GetInChildren<Qor_CommunityTabController>();
    Node& tab = CommunityTabHost(scene, CommunityTab::Join);
    View view = View("JoinTeamPanel").Stretch();
    view.Add<Qor_JoinTeamPanel>().Initilized();
    auto& bar = view.Add<Qor_FindTeamPanel>();
    auto& browser = view.Add<Qor_FindTeamScroller>();
    auto& random = view.Add<Qor_RandomTeamFinder>();
    // The panel's node is kept because the gate has to hide it.
    Node& panel = tab.Add(std::move(view).Children(JoinTabLayout(bar, browser, random)));

    // One gate stands over both tabs of a player without a team, and goes with any other tab.
    View gateView = View("TeamsPanel").Stretch();
    auto& gate = gateView.Add<Qor_TeamsPanel>();
    gate.covered.emplace_back(&panel);
    // Takes the children present at this moment; anything added to the create tab later would not
    // be hidden by the gate.
    for (const auto& child : CommunityTabHost(scene, CommunityTab::Create).Children())
        gate.covered.emplace_back(child.get());
    // The page's sign-in block is the gate's login view.
    gate.OfflineObjects[Qor_TeamsPanel::Login] = tabs.ConnectFBBlock;
    // The gate hangs beside the tabs rather than inside one, so hiding the covered nodes does not
    // hide the gate. TeamGateLayout fills the two views still empty.
    tab.Parent()->Add(std::move(gateView).Children(TeamGateLayout(gate)));
    // Index 0 gets no handler. Opening the create or join tab checks the gate afresh, and the
    // others put its views away.
    for (int index = 1; index < static_cast<int>(tabs.PanelTabs.size()); ++index) {
        const bool gated =
            index == static_cast<int>(CommunityTab::Create) || index == static_cast<int>(CommunityTab::Join);
        tabs.PanelTabs[index].ActiveEvent.Add(
            gate, gated ? &Qor_TeamsPanel::TeamPanelClicked : &Qor_TeamsPanel::HideAll);
    }
}

}  // namespace

void InstallJoin(Node& scene) {
    ChatActions::Install();
    using enum LeaderboardView;
    // Two views by two boards give four ranking lists.
    for (const LeaderboardView view : {Local, World}) {
        LeaderboardHost(scene, LeaderboardBoard::Players, view).Add(TopPlayerList(view == Local).Stretch());
        LeaderboardHost(scene, LeaderboardBoard::Teams, view).Add(TopTeamList(view == Local).Stretch());
    }
    Node& popups = HomeFrame::In(scene).AddFeature("JoinPopups");
    popups.Add(AboutJoinTeamLayout());
    popups.Add(FindTeamPopupLayout());
    InstallJoinTab(scene);
}

}  // namespace dm
