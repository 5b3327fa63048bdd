/*
 * Builds the popup and the home button as views and ties them to the panel: `Into` hands it the
 * built nodes, and `Call` binds clicks to its methods. `SizePage` runs once for each pass in the
 * order of `VIPOfferDataList`, so one index finds the same size's page, reward boxes and store
 * button in the panel's lists.
 */
#include "game/economy/vip/vip_layout.hpp"

#include "game/economy/purchase/purchase_views.hpp"
#include "game/economy/vip/vip_panel.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using kit::Tone;
using Panel = Qor_VIPPassUIPanel;

// Only the inner column goes into `holders`. `SetUI` later destroys that column's children and
// adds a new row, which leaves the heading in place.
View RewardBox(const char* term, Tone tone, const Rewards& rewards, std::vector<Ref<Node>>& holders) {
    return kit::Column({.gap = kit::Gap::Tiny, .padding = {0, kit::Gap::Small, 0, 22}},
        kit::Label(term, kit::type::Heading(48)), kit::Column({}, RewardRow(rewards)).Named("Rewards").Into(holders))
        .With<Image>(kit::look::Card(tone));
}

View Perk(Sprite icon, const char* term, int days) {
    return kit::Row({}, kit::Icon(std::move(icon), 72),
        kit::Label("", kit::type::Body(38), Place::Left).Flex().Set<Text>([=](Text& text) {
            // The number fills `{0}` in the term: with `days` at 7, the crown's line ends in "for
            // 7 Days".
            text.SetTerm(term, {days});
        }));
}

View SizePage(Panel& panel, const Qor_VIPPassData& pass) {
    const bool daily = pass.offerType == VipOfferType::Daily;
    // Gold is also the tone of a size that is neither daily nor weekly.
    const Tone tone = daily ? Tone::Blue : pass.offerType == VipOfferType::Weekly ? Tone::Pink : Tone::Gold;
    return kit::Column({}, RewardBox("Get Right Away", tone, pass.onPurchaseRewards, panel.PurchaseRewardInfos),
        RewardBox(daily ? "Exclusive" : "Get Every Daily", tone, pass.dailyRewards, panel.DailyRewardInfos),
        Perk("noto/crown", "Get VIP Crown on your photo for {0} Days", pass.offerLastDays),
        Perk("noto/speech-balloon", "Get Golden Chat Frame for {0} Days", pass.offerLastDays),
        StoreButton(pass.ProductId()).Into(panel.IAPButtons))
        .Into(panel.pages);
}

View HelpButton() {
    // The click action is left empty here because the tooltip needs the button's own node, which
    // exists only once the button is built.
    View button = kit::IconButton("Help", "noto/white-question-mark", {}, Tone::Blue, 96)
                      .Anchor(Place::TopLeft, {110, -170})
                      .IgnoreLayout();
    Node& node = button.GetNode();
    node.Get<Button>()->onClick.Add(node, [&node] {
        RewardTooltip().OnShowPopUpInformation({.text = "Come back every day to collect your VIP reward."}, node);
    });
    return button;
}

}  // namespace

View VipPassPopup(Panel& panel) {
    const auto refuse = [] { Qor_ToastMessageController::ShowToastMessage("You Have Already Purchased VIP Offer !"); };
    // The tab names are fixed, while the pages follow the data. The list therefore has to run
    // daily, weekly, monthly, or a tab would open another size's page. The store buttons and the
    // "Purchased" button are both built here; `RefreshPurchaseState` shows one kind or the other.
    return kit::Popup("VIP Pass",
        {.onClose = Call(panel, &Panel::OnButtonClick_Close), .tone = Tone::Purple, .picture = "noto/crown"},
        HelpButton(), kit::Tabs({"Daily", "Weekly", "Monthly"}).Into(panel.SideButtons),
        kit::TimerPill().Width(340).Into(panel.timerParent).Into(panel.timerText),
        Each(
            Qor_VIPPassManager::VIPOfferDataList(), [&](const Qor_VIPPassData& pass) { return SizePage(panel, pass); }),
        kit::Button("Purchased", {.tone = Tone::Gold, .onClick = refuse}).Into(panel.panelPurchasedButton))
        .Into(panel.detector);
}

View VipPassButton(Panel& panel) {
    return kit::SideButton("VIP", "noto/crown", Call(panel, &Panel::OnButtonClick_VIPOffer))
        .Children(kit::Badge().Into(panel.rewardMark));
}

}  // namespace dm
