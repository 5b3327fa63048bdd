/*
 * Puts the global chat into the scene tree: the service with its settings loaded from data, and
 * the panel inside the community page's tab. The panel finds the service through its static
 * instance, so the two are not wired to each other here.
 */
#include "game/social/global_chat/install.hpp"

#include "engine/assets/data.hpp"
#include "engine/view.hpp"
#include "game/social/global_chat/global_chat_layout.hpp"
#include "game/social/global_chat/global_chat_manager.hpp"
#include "game/social/global_chat/global_chat_panel.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/global_tab.hpp"
#include "game/teams/ui/community/install.hpp"

namespace dm {

void InstallGlobalChat(Node& lasting) {
    lasting.Add(View("GlobalChat").Set<Qor_GlobalChatManager>([](Qor_GlobalChatManager& service) {
        service.settings = LoadData<Qor_GlobalChatManager::Settings>("social/global_chat");
    }));
}

void InstallGlobalChatPanel(Node& scene) {
    View view = View("GlobalChatPanel").Stretch();
    // Added before the children are built, because the layout takes the panel itself.
    auto& panel = view.Add<Qor_GlobalChatUIPanel>();
    Node& room = CommunityTabHost(scene, CommunityTab::GlobalChat);
    Node& chat = room.Add(view.Children(GlobalChatPanelLayout(panel)));
    // Under the tab's warning, which stands in for it until the player has read it.
    chat.SetAsFirstSibling();
    room.GetInChildren<Qor_GlobalTabContent>()->content = chat;
    CommunityBoardPanel& tab = scene.GetInChildren<Qor_CommunityTabController>()->Tab(CommunityTab::GlobalChat);
    // Each showing of the tab resets the bars and the countdown; leaving it makes a pending
    // keyboard answer void.
    tab.ActiveEvent.Add(panel, &Qor_GlobalChatUIPanel::OnOpenPopUp);
    tab.DeactiveEvent.Add(panel, &Qor_GlobalChatUIPanel::CloseChatKeyboard);
}

}  // namespace dm
