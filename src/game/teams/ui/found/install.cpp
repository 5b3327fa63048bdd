#include "game/teams/ui/found/install.hpp"

#include "engine/scene/node.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/install.hpp"
#include "game/teams/ui/found/found_layout.hpp"
#include "game/teams/ui/found/team_panels.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallFound(Node& scene) {
    Node& popups = HomeFrame::In(scene).AddFeature("FoundPopups");
    popups.Add(EditTeamLayout());
    popups.Add(TeamBadgePickerLayout());
    popups.Add(CreateTeamPopupLayout());
    Node& tab = CommunityTabHost(scene, CommunityTab::Create);
    View view = View("CreateTeamPanel").Stretch();
    auto& panel = view.Add<Qor_CreateTeamPanel>();
    tab.Add(std::move(view).Children(CreateTeamLayout(panel)));
    // The hub brings the form up when it moves to the tab; a tap on the tab does so too.
    Qor_CommunityTabController& tabs = *scene.GetInChildren<Qor_CommunityTabController>();
    tabs.Tab(CommunityTab::Create).ActiveEvent.Add(panel, &Qor_CreateTeamPanel::Show);
}

}  // namespace dm
