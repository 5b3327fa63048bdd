#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/teams/ui/community/chat_popup.hpp"
#include "game/teams/ui/community/layouts.hpp"
#include "game/teams/ui/community/online_count.hpp"
#include "game/teams/ui/community/sticker_picker.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/popups/popup_manager.hpp"

namespace dm {
namespace {

using namespace kit;

/// The buttons, and the bar where a message is typed, of the chat popup.
View PopupBars(Qor_ChatPopup& popup) {
    View buttons = Row({.gap = Gap::Small},
        kit::Button("Chat", {.tone = Tone::Teal,
                                .size = {280, 124},
                                .icon = "noto/speech-balloon",
                                .onClick = Call(popup, &Qor_ChatPopup::ChatBtnClick)}),
        IconButton("Sticker", "noto/grinning-face-with-big-eyes", Call(popup, &Qor_ChatPopup::StickerBtnClick),
            Tone::Gold, 124),
        kit::Button("Ask Lives", {.tone = Tone::Red,
                                     .size = {340, 124},
                                     .icon = "noto/red-heart",
                                     .onClick = Call(popup, &Qor_ChatPopup::AskHeartBtnClick)})
            .Named("AskLives"),
        Pill("noto/hourglass-not-done", 340).Named("AskLivesWait").Hidden().Into(popup.WaitAskHeartBtn))
                       .Named("ButtonBar")
                       .Stretch()
                       .Into(popup.bottombar1);
    View typing = Row({.gap = Gap::Small}, InputField("Type a message", 500).Flex().Height(116),
        IconButton("Send", "noto/right-arrow", Call(popup, &Qor_ChatPopup::SendBtnClick), Tone::Green, 116),
        CloseButton(Call(popup, &Qor_ChatPopup::Bottombar2Close)).Named("CloseTyping"))
                      .Named("TypingBar")
                      .Stretch()
                      .Hidden()
                      .Into(popup.bottombar2);
    return View("Bars").Size(860, 150).Children(std::move(buttons), std::move(typing));
}

View SwitchButton(const char* term, Action onClick) {
    return Tappable(Plate(look::Card()).Named(term).Size(300, 100).Children(Label(term, type::Heading(40)).Stretch()),
        std::move(onClick));
}

}  // namespace

View StickerCell() {
    View cell = View("Sticker").Size(180);
    auto& emoji = cell.Add<Qor_Emoji>();
    View tappable = Tappable(std::move(cell).Children(Plate(look::Well()).Stretch(), Icon({}, 150).Into(emoji.image),
        Plate(look::Ring(Tone::Teal, 12)).Stretch().Hidden().Into(emoji.select)));
    emoji.btn = tappable.GetNode().Get<dm::Button>();
    return tappable;
}

View StickerPickerLayout() {
    View root("Stickers");
    auto& picker = root.Add<Qor_ChooseStickerPopup>();
    View grid = Grid(4, {.gap = Gap::Small}).Into(picker.Content);
    View scroller = Scroller(std::move(grid)).Size(820, 820);
    picker.scrollView = scroller.GetNode().Get<ScrollView>();
    View body = Dialog("Stickers", {.onClose = Call(picker, &Qor_PopupView::CloseClick), .tone = Tone::Gold},
        View("Grid").Size(820, 820).Children(std::move(scroller), Plate(look::Card())
                                                                      .Stretch()
                                                                      .Hidden()
                                                                      .Into(picker.loadingPanel)
                                                                      .Children(Icon("noto/hourglass-not-done", 160))),
        kit::Button(
            "Send", {.icon = "noto/right-arrow", .onClick = Call(picker, &Qor_ChooseStickerPopup::OnSelectEmojiClick)})
            .Named("SendSticker"));
    picker.SelectBtn = body.GetNode().Find("SendSticker")->Get<dm::Button>();
    return RoutedPopup(SelectPopup::Qor_ChooseStickerPopup, std::move(root), body.Into(picker.mainUIObject));
}

View ClearChatLayout() {
    View root("ClearChat");
    auto& popup = root.Add<Qor_ClearChatPopup>();
    View body =
        Dialog("Clear Chat", {.onClose = Call(popup, &Qor_ClearChatPopup::NoClick), .picture = "noto/wastebasket"},
            Label("Delete the team's messages for everybody? Requests and gifts stay.", type::Body()).Size(760, 160),
            Row({.gap = Gap::Medium},
                kit::Button("Yes",
                    {.tone = Tone::Red, .size = {320, 140}, .onClick = Call(popup, &Qor_ClearChatPopup::YesClick)})
                    .Named("ClearYes"),
                kit::Button("No", {.size = {320, 140}, .onClick = Call(popup, &Qor_ClearChatPopup::NoClick)})
                    .Named("ClearNo")));
    popup.YesBtn = body.GetNode().Find("ClearYes")->Get<dm::Button>();
    popup.NoBtn = body.GetNode().Find("ClearNo")->Get<dm::Button>();
    return RoutedPopup(SelectPopup::Qor_ClearChatPopup, std::move(root), std::move(body));
}

View ChatPopupLayout() {
    View root("ChatPopup");
    auto& popup = root.Add<Qor_ChatPopup>();
    popup.select = look::Card(Tone::Teal);
    popup.unselect = look::Card();
    View online = Label("", type::Body(40), Place::Left).Size(460, 56);
    online.Add<Qor_OnlineTeamUsersCount>().onlineTeamUsersText = online.GetNode().Get<Text>();
    View header = Card(Icon(TeamModule().TeamIconList[0], 130).Into(popup.teamImage),
        Column({.gap = Gap::Tiny, .across = Align::Start},
            Label("", type::Heading(), Place::Left).Size(460, 70).Into(popup.teamName), std::move(online))
            .Flex(),
        IconButton("TeamInfo", "noto/information", [] { Qor_PopupManager::THIS->i_BtnClick(); }));
    View chat = SwitchButton("Chat", Call(popup, &Qor_ChatPopup::OpenChatPanel));
    View lives = SwitchButton("Lives", Call(popup, &Qor_ChatPopup::OpenInboxPanel));
    popup.OpenChatBtn = chat.GetNode().Get<dm::Button>();
    popup.OpenInboxBtn = lives.GetNode().Get<dm::Button>();
    View list = TeamChatList().Stretch();
    popup.chatList = list.GetNode().Get<Qor_InfiniteScroll_Chat>();
    View inbox = Column({.gap = Gap::Medium}, Icon("noto/red-heart", 220),
        Label("The lives that your teammates send you wait in your lives box.", type::Heading(44)).Size(700, 160),
        kit::Button("Lives", {.tone = Tone::Red, .icon = "noto/red-heart", .onClick = [] { ui_hooks::livesWanted(); }})
            .Named("OpenLives"))
                     .Stretch()
                     .Hidden()
                     .Into(popup.InboxParent);
    View body =
        Dialog("Team Chat", {.onClose = Call(popup, &Qor_PopupView::CloseClick), .tone = Tone::Teal, .width = 960},
            std::move(header), Row({.gap = Gap::Small}, std::move(chat), std::move(lives)),
            View("Talk").Size(860, 960).Children(
                View("Chat").Stretch().Into(popup.ChatParent).Children(std::move(list)), std::move(inbox)),
            PopupBars(popup));
    popup.AskHeartBtn = popup.bottombar1->Find("AskLives")->Get<dm::Button>();
    popup.AskHeartTimertext = popup.WaitAskHeartBtn->GetInChildren<Text>();
    popup.ChatMessage_inp = popup.bottombar2->GetInChildren<TextField>();
    return RoutedPopup(SelectPopup::Qor_ChatPopup, std::move(root), std::move(body));
}

}  // namespace dm
