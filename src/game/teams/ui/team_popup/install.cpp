/*
 * Adds the three leave and change popups to the home frame, and the team view to its community
 * tab.
 */
#include "game/teams/ui/team_popup/install.hpp"

#include "engine/scene/node.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/install.hpp"
#include "game/teams/ui/team_popup/team_popup.hpp"
#include "game/teams/ui/team_popup/team_popup_layout.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallTeamPopup(Node& scene) {
    Node& popups = HomeFrame::In(scene).AddFeature("TeamPopups");
    popups.Add(AboutLeaveTeamLayout());
    popups.Add(LeaveTeamLayout());
    popups.Add(ChangeTeamLayout());
    Node& tab = CommunityTabHost(scene, CommunityTab::MyTeam);
    View view = View("TeamView").Stretch();
    // The component is added before the layout is built, because TeamViewLayout takes a reference
    // to it.
    auto& team = view.Add<Qor_TeamPopup>();
    tab.Add(std::move(view).Children(TeamViewLayout(team)));
}

}  // namespace dm
