/*
 * Adds the inbox to the scene's home frame and connects the two events that drive its panel, the
 * wish to open it and the choice of a tab.
 */
#include "game/social/inbox/install.hpp"

#include "engine/view.hpp"
#include "game/social/inbox/inbox_handler.hpp"
#include "game/social/inbox/inbox_layout.hpp"
#include "game/social/inbox/inbox_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/controls.hpp"

namespace dm {

void InstallInbox(Node& scene) {
    Node& feature = HomeFrame::In(scene).AddFeature("Inbox");
    feature.Add<Qor_InboxHandler>();
    auto& panel = feature.Add<Qor_InboxPanelController>();
    // The layout is built around the very panel that the events below call.
    feature.Add(InboxLayout(panel));
    ui_hooks::inboxWanted.Add(panel, &Qor_InboxPanelController::InboxIconClick);
    panel.tabs->onSelected.Add(panel, &Qor_InboxPanelController::OnPanelButtonClick);
}

}  // namespace dm
