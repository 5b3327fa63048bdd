/*
 * Builds the popup and the side button for the free coins and fills the panel's references on the
 * way, so that the panel can later change the text, button and badge made here. Taps run back into
 * the panel's methods.
 */
#include "game/home/free_coins/free_coins_layout.hpp"

#include "game/home/free_coins/free_coins_panel.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/popups.hpp"

namespace dm {

View FreeCoinsPopup(Qor_FreeCoinsPanel& panel, const Rewards& rewards) {
    // The Collect button fills two references, the button and its text, because ShowClaimable
    // changes both.
    return kit::Popup("Free Coins",
        {.onClose = Call(panel, &Qor_FreeCoinsPanel::closeButton), .picture = "noto/money-bag"},
        kit::Label("The tip jar fills up while you are away."),
        kit::Card(Each(rewards, [](const RewardDataType& reward) { return kit::RewardIcon(reward, 170); })),
        kit::TimerPill().Width(460).Into(panel._timerText),
        kit::Button("Collect", {.onClick = Call(panel, &Qor_FreeCoinsPanel::OnClaimButtonClick)})
            .Into(panel._claimButon)
            .Into(panel._claimButonText))
        .Into(panel.detectorObject);
}

View FreeCoinsButton(Qor_FreeCoinsPanel& panel) {
    return kit::SideButton("Free", "noto/money-bag", Call(panel, &Qor_FreeCoinsPanel::OpenPenel))
        .Children(kit::Badge().Into(panel.badge));
}

}  // namespace dm
