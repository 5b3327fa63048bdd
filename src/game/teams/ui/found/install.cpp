#include "game/teams/ui/found/install.hpp"

#include "engine/scene/node.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/install.hpp"
#include "game/teams/ui/found/layouts.hpp"
#include "game/teams/ui/found/team_panels.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/tab_visibility.hpp"

namespace dm {

void InstallFound(Node& scene) {
    Node& popups = HomeFrame::In(scene).AddFeature("FoundPopups");
    popups.Add(EditTeamLayout());
    popups.Add(TeamBadgePickerLayout());
    popups.Add(CreateTeamPopupLayout());
    Node& tab = CommunityTabHost(scene, CommunityTab::Create);
    View view = View("CreateTeamPanel").Stretch();
    auto& panel = view.Add<Qor_CreateTeamPanel>();
    Node& added = tab.Add(std::move(view).Children(CreateTeamLayout(panel)));
    Qor_CommunityTabController& tabs = *scene.GetInChildren<Qor_CommunityTabController>();
    tabs.Tab(CommunityTab::Create).ActiveEvent.Add(panel, &Qor_CreateTeamPanel::Show);
    // The form forgets what was half typed when the community page goes.
    if (const Ref<Qor_IsObjectVisible> page = added.GetInParents<Qor_IsObjectVisible>())
        page->onInvisible.Add(panel, &Qor_CreateTeamPanel::ClearFillData);
}

}  // namespace dm
