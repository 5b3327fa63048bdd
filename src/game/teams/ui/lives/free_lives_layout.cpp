#include "game/teams/ui/lives/lives_layout.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/teams/ui/lives/free_lives.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/kit/popups.hpp"

namespace dm {
namespace {

constexpr float ListWidth = 900;

View MailRow() {
    View view = LivesMailRowView<Qor_MailData>("noto/heart-with-ribbon");
    auto& row = *view.GetNode().Get<Qor_MailData>();
    row.AcceptText = row.AcceptBtn->GetNode().GetInChildren<Text>();
    return view;
}

View LifeRow() {
    View view = kit::Card().Size(ListWidth, 150);
    auto& row = view.Add<Qor_CollectableLifeMessage>();
    return std::move(view).Children(kit::Row({.gap = kit::Gap::Medium}, kit::Icon("noto/growing-heart", 90),
        kit::Label("", kit::type::Body(), Place::Left).Size(420, 56).Into(row.senderNameText),
        kit::Button(
            "Collect", {.size = {230, 100}, .onClick = Call(row, &Qor_CollectableLifeMessage::ClickedOnAddBtn)})));
}

/// The lives that wait to be collected; it shows only while there are any.
View LivesToCollect(Qor_FreeLivesPanelController& panel) {
    panel.lifeMessagePrefab = LifeRow;
    return kit::Column({.gap = kit::Gap::Small},
        kit::Row({.gap = kit::Gap::Small}, kit::Label("Lives to collect", kit::type::Heading(44)).Height(70),
            // A badge stands on its holder's corner: this one's holder is beside the words.
            View("Count").Size(76).Children(
                kit::Badge("").Size(76).Anchor(Place::Center, {0, 0}).Into(panel.totalLivesInPanel))),
        kit::Column({.gap = kit::Gap::Small}).Into(panel.contentSpawnParent).Into(panel.panelDetetor))
        .Hidden()
        .Into(panel.lifeCounterObject);
}

}  // namespace

View FreeLivesLayout(Qor_FreeLivesPanelUI& inbox, Qor_FreeLivesPanelController& panel) {
    return kit::Popup("Free Lives",
        {.onClose = Call(inbox, &Qor_FreeLivesPanelUI::HidePopUp),
            .tone = kit::Tone::Pink,
            .width = ListWidth + 2 * kit::ListMargin},
        kit::Row({.gap = kit::Gap::Small}, kit::Icon("noto/love-letter", 70),
            kit::Label("0", kit::type::Title()).Into(inbox.TotalMailText)),
        LivesToCollect(panel),
        View("Mails")
            .Size(ListWidth, 860)
            .Children(kit::OnlineList(
                          MailRow, {.emptyText = "No free lives yet. Help your teammates, and they will help you!",
                                       .emptyPicture = "noto/love-letter",
                                       .rowHeight = 170})
                          .Stretch()
                          .Into(inbox.scrollView),
                kit::Icon("noto/hourglass-not-done", 90)
                    .Anchor(Place::TopRight, {-20, -20})
                    .Hidden()
                    .Into(inbox.loading)))
        .Into(inbox.detector);
}

}  // namespace dm
