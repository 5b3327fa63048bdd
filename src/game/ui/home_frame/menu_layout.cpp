/*
 * Builds the menu popup, whose buttons each call a method of the `Qor_MenuPanel` on the root. The
 * root also carries the pop-in animation, which the panel gets a reference to and which collects
 * every item button as it is made.
 */
#include "game/ui/effects/reveals.hpp"
#include "game/ui/home_frame/top_bar.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/layouts.hpp"

namespace dm {

View MenuLayout() {
    View root = View("Menu").Stretch();
    auto& menu = root.Add<Qor_MenuPanel>();
    auto& popIn = root.Add<Qor_ObjectsPopInUIAnimation>();
    popIn.objectAnimationInTime = 0.25f;
    popIn.delayBetweenTwoObjects = 0.06f;
    menu.itemsPopIn = popIn;
    // The lambda is used up within this call, so it may capture by reference; the click handler is
    // bound to `menu` itself, which lives on the root.
    const auto item = [&](const char* term, Sprite icon, kit::Tone tone, void (Qor_MenuPanel::*open)()) {
        return kit::Button(term, {.tone = tone, .size = {660, 140}, .icon = icon, .onClick = Call(menu, open)})
            .Into(popIn.objectLists);
    };
    return root.Children(kit::Popup("Menu", {.onClose = Call(menu, &Qor_MenuPanel::OnCloseButtonClick), .width = 840},
        item("Settings", "noto/gear", kit::Tone::Blue, &Qor_MenuPanel::MainSettingOpen),
        item("Daily Reward", "noto/wrapped-gift", kit::Tone::Teal, &Qor_MenuPanel::DailyRewardOpen),
        item("Play Time", "noto/alarm-clock", kit::Tone::Purple, &Qor_MenuPanel::PlayTimeRewardOpen),
        item("Inbox", "noto/love-letter", kit::Tone::Orange, &Qor_MenuPanel::InboxOpen),
        item("Save Progress", "noto/cloud", kit::Tone::Green, &Qor_MenuPanel::ClickOnSaveProgress))
            .Into(menu.menuPanel));
}

}  // namespace dm
