#include "game/teams/ui/community/install.hpp"

#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/layouts.hpp"
#include "game/teams/ui/community/leaderboard_popup.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/tab_visibility.hpp"

namespace dm {

void InstallCommunity(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& popups = home.AddFeature("CommunityPopups");
    popups.Add(StickerPickerLayout());
    popups.Add(ClearChatLayout());
    popups.Add(ChatPopupLayout());

    Node& room = home.Page(HomeTab::Community);
    Node& page = room.Add(CommunityPageLayout());
    // The leaderboard dims the whole screen as the other popups do: within the page it would spill over the top bar
    // and the tab bar of a short screen, bright beside it.
    popups.Add(LeaderboardPopupLayout(*page.Get<LeaderBoardNewPopupController>()));
    auto& hub = *page.Get<Qor_CommunityPopupCotroller>();
    // The page opens whenever it comes into view, and closes when it leaves.
    const Ref<Qor_IsObjectVisible> visibility = room.GetInParents<Qor_IsObjectVisible>();
    hub.MyPanel = visibility;
    visibility->onVisible.Add(hub, &Qor_CommunityPopupCotroller::CommunityPanelCicked);
    visibility->onInvisible.Add(hub, &Qor_CommunityPopupCotroller::CloseClick);
}

Node& CommunityTabHost(const Node& scene, CommunityTab tab) {
    return *scene.GetInChildren<Qor_CommunityTabController>()->Tab(tab).Panel;
}

Node& LeaderboardHost(const Node& scene, LeaderboardBoard board, LeaderboardView view) {
    const Ref<LeaderBoardNewPopupController> popup = scene.GetInChildren<LeaderBoardNewPopupController>();
    return *popup->Topbar1Btns.at(static_cast<int>(board)).ToggleBlocks.at(static_cast<int>(view));
}

}  // namespace dm
