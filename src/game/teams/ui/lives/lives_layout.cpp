/*
 * Builds the lives popup and its rows, and hands the created widgets to the components that drive
 * them. The `Into` calls fill the references that the inbox and its rows later write to, and
 * closing the popup calls HideMenu.
 */
#include "game/teams/ui/lives/lives_layout.hpp"

#include "game/teams/ui/lives/lives_inbox.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/kit/popups.hpp"

namespace dm {
namespace {

constexpr float ListWidth = 900;

View LivesRow() {
    return LivesMailRowView<Qor_LivesData>("noto/red-heart");
}

}  // namespace

View LivesMailRowView(View&& card, LivesMailRow& row, Sprite picture) {
    // The fixed widths must fit the card: 100 for the picture, 420 for the labels and 230 for the
    // button make 750, which leaves 110 of the 860 for gaps.
    return std::move(card).Children(kit::Row({.gap = kit::Gap::Medium}, kit::Icon(std::move(picture), 100),
        kit::Column({.gap = kit::Gap::Tiny, .across = Align::Start},
            kit::Label("", kit::type::Body(), Place::Left).Size(420, 56).Into(row.userNameText),
            kit::Label("", kit::type::Caption(), Place::Left).Size(420, 44).Into(row.DateTimeText)),
        kit::Button("Accept", {.size = {230, 110}}).Into(row.AcceptBtn)));
}

View LivesInboxLayout(Qor_LifeSendGetManager& inbox) {
    return kit::Popup("Lives Mail",
        {.onClose = Call(inbox, &Qor_LifeSendGetManager::HideMenu),
            .tone = kit::Tone::Red,
            .width = ListWidth + 2 * kit::ListMargin},
        kit::Row({.gap = kit::Gap::Small}, kit::Icon("noto/red-heart", 70),
            kit::Label("0", kit::type::Title()).Into(inbox.TotalMailText)),
        View("Mails")
            .Size(ListWidth, 900)
            .Children(kit::OnlineList(LivesRow, {.emptyPicture = "noto/love-letter", .rowHeight = 170})
                    .Stretch()
                    .Into(inbox.scrollView)))
        .Into(inbox.detector);
}

}  // namespace dm
