/*
 * Builds the inbox's tree of nodes and hands its parts to the components that run it. InboxLayout
 * puts the three tabs and their three empty-page notices on one root, wires them to the panel, and
 * lays out the pages with the loader beside them. Each Into stores a part in a field of a
 * component, so the component must be there before the views that fill it. No card is built with
 * the room: the tabs are given MessageCard and FeatureCard as templates, and CreateMessageCards
 * calls for one card per message.
 */
#include "game/social/inbox/inbox_layout.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/social/inbox/inbox_panel.hpp"
#include "game/social/inbox/inbox_tabs.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using namespace kit;

// Shared by both kinds of card, so that the pages line up.
constexpr float CardWidth = 940;
/// Wide enough for the claimed stamp's word in each language.
constexpr float RewardWidth = 260;

// The reward, the version and the Update button start hidden: UpdateData reveals the reward for a
// message that carries one, and the version for a patch note. The component goes on the view
// first, since the buttons bind to it and the parts are stored in it.
View MessageCard() {
    View view = Card().Named("MessageCard").Width(CardWidth);
    auto& card = view.Add<Qor_InboxMessageCard>();
    // Built ahead of the card's other children, because the claimed stamp must be in its field
    // before its word is set below.
    View reward = Column({.gap = Gap::Tiny},
        Tappable(View("RewardPicture").Size(200, 190).Children(Icon({}, 150).Into(card.rewardImage)),
            Call(card, &Qor_InboxMessageCard::OnRewardImageClick)),
        Label("", type::Outlined(56)).Size(220, 70).Into(card.rewardAmountText),
        kit::Button("Claim", {.tone = Tone::Green,
                                 .size = {220, 110},
                                 .onClick = Call(card, &Qor_InboxMessageCard::OnRewardCollectClicked)})
            .Named("Claim")
            .Into(card.rewardClaimBtn),
        Pill("noto/check-mark-button", RewardWidth).Named("Claimed").Hidden().Into(card.rewardClaimedImage))
                      .Named("Reward")
                      .Width(RewardWidth)
                      .Hidden()
                      .Into(card.rewardPart);
    card.rewardClaimedImage->GetInChildren<Text>()->SetTerm("Claimed");
    return view.Children(Icon("noto/envelope", 120),
        Column({.gap = Gap::Tiny, .across = Align::Start},
            // Across all the room that the reward leaves, which a patch note gives them whole.
            Label("", type::Heading(44), Place::Left).Height(60).Hidden().Into(card.versionNumber),
            Label("", type::Body(40), Place::Left).Into(card.messageText),
            kit::Button("Update", {.tone = Tone::Blue,
                                      .size = {260, 100},
                                      .onClick = Call(card, &Qor_InboxMessageCard::OnUpdateButtonClick)})
                .Named("Update")
                .Hidden()
                .Into(card.UpdateButton))
            .Flex(),
        std::move(reward));
}

// Both buttons call OnCardBtnClick and differ only in their holder: the collecting side is shown
// at first and the viewing one hidden.
View FeatureCard() {
    View view = View("FeatureCard").Size(CardWidth, 300);
    auto& card = view.Add<Qor_RewardCollectCard>();
    View face = Card(Icon({}, 130).Into(card.eventIconImage),
        Column({.gap = Gap::Tiny, .across = Align::Start},
            Label("", type::Heading(44), Place::Left).Size(470, 64).Into(card.eventNameTxt),
            Label("", type::Body(36), Place::Left).Size(470, 110).Into(card.eventInfoTxt))
            .Flex(),
        Column({.gap = Gap::Tiny},
            Tappable(Icon({}, 110).Into(card.rewardImage), Call(card, &Qor_RewardCollectCard::ClickedOnChest)),
            Label("", type::Outlined(44)).Size(200, 56).Into(card.rewardAmountText),
            kit::Button("Collect", {.tone = Tone::Green,
                                       .size = {220, 96},
                                       .onClick = Call(card, &Qor_RewardCollectCard::OnCardBtnClick)}))
            .Width(230)
            .Into(card.claimButtonHolder),
        kit::Button("View",
            {.tone = Tone::Blue, .size = {220, 110}, .onClick = Call(card, &Qor_RewardCollectCard::OnCardBtnClick)})
            .Hidden()
            .Into(card.viewButtonHolder))
                    .Stretch();
    return view.Children(View("Holder").Stretch().Into(card.CardHolder).Children(std::move(face)));
}

View Notice(Qor_Inbox_NoData& notice, Sprite emptyPicture) {
    // A copy stays in the notice before the parameter is moved into the icon. CheckForEmptyCase
    // swaps the icon's picture when offline or signed out, and needs this one to go back to.
    notice.emptyPicture = emptyPicture;
    return Column({.gap = Gap::Large}, Icon(std::move(emptyPicture), 220).Into(notice.noticePicture),
        Label("", type::Heading(48)).Size(800, 200).Into(notice.noDataTxt),
        Label("To sign in, open the Menu and tap Save Progress.", type::Body())
            .Size(800, 130)
            .Hidden()
            .Into(notice.signInHint))
        .Named("Notice")
        .Hidden()
        .Into(notice.notice);
}

/// A page of cards under its notice.
template <class Page>
View TabPage(const char* name, Page& page, Ref<Node>& parent, Qor_Inbox_NoData& notice, Sprite emptyPicture) {
    // Two nodes are kept: the inner column takes the cards, and the scroller around it is what the
    // notice hides while the page is empty.
    View list = Scroller(Column({.gap = Gap::Small}).Into(parent)).Stretch().Into(notice.contentImage);
    return View(name)
        .Stretch()
        .Into(page.content)
        .Hidden()
        .Children(std::move(list), Notice(notice, std::move(emptyPicture)));
}

}  // namespace

View InboxLayout(Qor_InboxPanelController& panel) {
    // The components sit on the root, outside the full-screen node that CloseInboxPanel turns off.
    // Closing the inbox therefore does not switch them off, and the messages tab still hears a
    // login or logout.
    View root = View("InboxRoom").Stretch();
    auto& messages = root.Add<Qor_Inbox_Message>();
    auto& news = root.Add<Qor_Inbox_News>();
    auto& rewards = root.Add<Qor_Inbox_Rewards>();
    auto& messageNotice = root.Add<Qor_Inbox_NoData>();
    auto& newsNotice = root.Add<Qor_Inbox_NoData>();
    auto& rewardNotice = root.Add<Qor_Inbox_NoData>();
    panel.messageNoDataHandler = messageNotice;
    panel.NewsNoDataHandler = newsNotice;
    panel.RewardNoDataHandler = rewardNotice;
    // The order is that of the tab labels below, as OnPanelButtonClick uses one index for both: 0
    // is Messages, 1 is News, 2 is Rewards. A new tab needs the same place in both lists.
    panel.tabContenct = {messages, news, rewards};
    messages.cardTemplate = MessageCard;
    // The casts give the list one element type, the base that news and rewards share; messages has
    // a template of its own type of card.
    for (Qor_InboxCardsTab* tab : {static_cast<Qor_InboxCardsTab*>(&news), static_cast<Qor_InboxCardsTab*>(&rewards)}) {
        tab->cardTemplate = FeatureCard;
        tab->panel = panel;
    }
    View tabs = Tabs({"Messages", "News", "Rewards"}).Into(panel.tabs);
    // The loader is a sibling of the pages, stretched over the same area, so one loader serves
    // whichever tab is open.
    View pages = View("Pages").Flex().Children(
        TabPage("MessagesPage", messages, messages.message_content, messageNotice, "noto/envelope"),
        TabPage("NewsPage", news, news.spawnParent, newsNotice, "noto/inbox-tray"),
        TabPage("RewardsPage", rewards, rewards.spawnParent, rewardNotice, "noto/wrapped-gift"),
        Column({}, Spinning(Icon("noto/envelope-with-arrow", 180), 2), Label("Loading...", type::Heading()))
            .Stretch()
            .With<Image>(look::Card())
            .Hidden()
            .Into(panel.Loader));
    // The close button goes through TryClosePanel, which can refuse, and not straight to
    // CloseInboxPanel.
    return root.Children(FullScreen("Inbox",
        {.onClose = Call(panel, &Qor_InboxPanelController::TryClosePanel),
            .tone = Tone::Purple,
            .picture = "noto/envelope-with-arrow"},
        Column({.gap = Gap::Small}, std::move(tabs), std::move(pages)))
            .Into(panel.panelDetetor));
}

}  // namespace dm
