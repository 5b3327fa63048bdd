/*
 * Builds the popup that asks for notifications and the short tracking prompt. In both, the
 * component sits on the root and receives only the visible part as a node to switch, so hiding
 * that part leaves the component itself active.
 */
#include "game/platform/layouts.hpp"
#include "game/platform/notifications/permission_popup.hpp"
#include "game/platform/notifications/tracking_prompt.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View NotificationPopupLayout(const Qor_RewardDataScriptable& reward) {
    using Popup = Qor_NotificationAllowPopup;
    View root = View("Notification Permission").Stretch();
    // The component keeps its own copy of the reward, and the icons below are drawn from the same
    // data, so what is shown is what is paid.
    Popup& popup = root.Add<Popup>(reward);
    return root.Children(
        kit::Popup("Notifications", {.onClose = Call(popup, &Popup::ClosePopup), .picture = "noto/bell"},
            kit::Label("Be the first to know when your lives are full and your gifts are ready."),
            kit::Column({}, kit::Label("Turn them on and get:", kit::type::Heading(48)),
                kit::Card(Each(reward.giveRewards, [](const RewardDataType& item) { return kit::RewardIcon(item); })))
                .Into(popup.textWithReward),
            kit::Button("Turn On", {.onClick = Call(popup, &Popup::TurnOnClick)}))
            .Into(popup.detector));
}

View TrackingPromptLayout() {
    using Requester = Qor_IOSApptrackingRequester;
    View root = kit::Layer("Tracking Prompt", kit::AlertSorting);
    Requester& requester = root.Add<Requester>();
    // Continue hides this dialog at once, while the root goes a second later.
    return root.Children(kit::Dialog("Your Privacy", {.picture = "noto/shield"},
        kit::Label("Dunmarrow does not follow you into other apps."),
        kit::Button("Continue", {.onClick = Call(requester, &Requester::OnButtonClick_Continue)}))
            .Into(requester.screen));
}

}  // namespace dm
