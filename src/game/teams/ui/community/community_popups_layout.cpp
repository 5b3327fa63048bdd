/*
 * Builds the node trees of the leaderboard, the sticker picker, the question before clearing the
 * chat and the team chat popup, and ties them to their controllers. The last three add their
 * controller to a root view, so that its methods can be bound as callbacks while the body is
 * built, and pass root and body to RoutedPopup. The leaderboard fills a controller handed in by
 * its caller. Controller fields are filled through Into or by looking up components on finished
 * nodes, so the lookups have to follow the building and come before the view holding those nodes
 * is moved away.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/online_texts.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/teams/ui/community/chat_popup.hpp"
#include "game/teams/ui/community/layouts.hpp"
#include "game/teams/ui/community/leaderboard_popup.hpp"
#include "game/teams/ui/community/online_count.hpp"
#include "game/teams/ui/community/sticker_picker.hpp"
#include "game/teams/ui/team_screens.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/picture_picker.hpp"
#include "game/ui/popups/popup_manager.hpp"

namespace dm {
namespace {

using namespace kit;

/// The buttons, and the bar where a message is typed, of the chat popup.
View PopupBars(Qor_ChatPopup& popup) {
    // The name "AskLives" is what ChatPopupLayout searches for to fill AskHeartBtn, so the two
    // have to change together. The wait pill starts hidden.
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
    // Both bars stretch over the same 860 by 150 area. The button bar starts visible and the
    // typing bar hidden, so they don't overlap at first.
    return View("Bars").Size(860, 150).Children(std::move(buttons), std::move(typing));
}

// `term` serves as node name and as label. The returned view's own node carries the Button, which
// ChatPopupLayout reads straight from it.
View SwitchButton(const char* term, Action onClick) {
    return Tappable(Plate(look::Card()).Named(term).Size(300, 100).Children(Label(term, type::Heading(40)).Stretch()),
        std::move(onClick));
}

/// Button `index` of a row of `count`, lit while the row's selected index is its own.
template <class Record>
View TopbarButton(std::vector<Record>& row, int index, int count, const char* term, Sprite icon, Action onClick) {
    View face = View(term).Size(360, 110);
    auto& theme = face.Add<Qor_ThemeChanger>();
    // One theme per selectable index, so the row's selected index can be given unchanged to each
    // of its buttons. With a count of 2 and index 1, theme 0 is the plain card and theme 1 the
    // teal one: this button lights up when 1 is selected.
    for (int look = 0; look < count; ++look) {
        const bool lit = look == index;
        theme.theameDataList.push_back({.sprite = lit ? look::Card(Tone::Teal) : look::Card(),
            .fontColor = lit ? ShadesOf(Tone::Teal).ink : type::Heading(40).color});
    }
    View tap = Tappable(View(std::string(term) + "Button").Stretch(), std::move(onClick));
    // The index isn't checked, so the caller has to size `row` before building its buttons.
    Record& record = row[index];
    // Taken while `tap` still holds its node; the return statement moves the view into the face.
    record.button = tap.GetNode().Get<dm::Button>();
    record.themeChangers.emplace_back(theme);
    return std::move(face).Children(Plate(look::Card()).Stretch().Into(theme.ImageComponent),
        Row({.gap = Gap::Tiny}, Icon(std::move(icon), 70),
            Label(term, type::Heading(40)).Size(240, 70).Into(theme.TextComponent)),
        std::move(tap));
}

}  // namespace

View LeaderboardPopupLayout(LeaderBoardNewPopupController& popup) {
    constexpr std::pair<const char*, const char*> Boards[] = {{"Teams", "noto/shield"}, {"Players", "noto/trophy"}};
    constexpr std::pair<const char*, const char*> Views[] = {
        {"Local", "noto/house"}, {"World", "noto/globe-showing-europe-africa"}};
    // TopbarButton and the Into calls below write to these entries by index, so both rows get
    // their full length first.
    popup.Topbar1Btns.resize(std::size(Boards));
    popup.Topbar2Btns.resize(std::size(Views));
    View boards = Row({.gap = Gap::Small});
    View views = Row({.gap = Gap::Small});
    constexpr float ListWidth = 860;
    View room = View("Boards").Size(ListWidth, 1100);
    // The popup opens on the players' board, so that one comes first on screen; the boards keep their numbers.
    std::vector<View> buttons;
    // Runs in board number order, so that Boards[0], entry 0 of Topbar1Btns and the button that
    // passes 0 to Topbar1BtnClick all mean Teams.
    for (int board = 0; board < static_cast<int>(std::size(Boards)); ++board) {
        buttons.push_back(TopbarButton(popup.Topbar1Btns, board, std::size(Boards), Boards[board].first,
            Boards[board].second, Call(popup, &LeaderBoardNewPopupController::Topbar1BtnClick, board)));
        View panel =
            View(std::string(Boards[board].first) + "Board").Stretch().Hidden().Into(popup.Topbar1Btns[board].Panel);
        // The blocks go in following the order of Views, Local before World, which is also the
        // order of the indices passed to Topbar2BtnClick. The names join board and view, as in
        // "TeamsLocal".
        for (const auto& [term, icon] : Views)
            panel.Append(View(std::string(Boards[board].first) + term)
                    .Stretch()
                    .Hidden()
                    .Into(popup.Topbar1Btns[board].ToggleBlocks));
        room.Append(std::move(panel));
    }
    // The enum value picks the button, so the values of LeaderboardBoard have to match the
    // positions in Boards. Each button is moved out once.
    for (const LeaderboardBoard board : {LeaderboardBoard::Players, LeaderboardBoard::Teams})
        boards.Append(std::move(buttons[static_cast<size_t>(board)]));
    for (int view = 0; view < static_cast<int>(std::size(Views)); ++view)
        views.Append(TopbarButton(popup.Topbar2Btns, view, std::size(Views), Views[view].first, Views[view].second,
            Call(popup, &LeaderBoardNewPopupController::Topbar2BtnClick, view)));
    // Fills the same room as the board panels and has a card image of its own as background. It
    // starts hidden like them.
    room.Append(Column({.gap = Gap::Medium}, Icon("noto/satellite-antenna", 220),
        Label(std::string(online_texts::Offline), type::Heading(48)).Size(700, 160))
            .Stretch()
            .With<Image>(look::Card())
            .Hidden()
            .Into(popup.NoInternetConnection));
    // A ListMargin is added on either side, so that the 860 wide room still fits between the
    // margins.
    return Popup("Leaderboard",
        {.onClose = Call(popup, &LeaderBoardNewPopupController::ClosePopup),
            .tone = Tone::Blue,
            .width = ListWidth + 2 * ListMargin},
        std::move(boards), std::move(views), std::move(room))
        .Into(popup.detector);
}

View StickerCell() {
    return kit::PictureCellView<Qor_Emoji>("StickerCell");
}

View StickerPickerLayout() {
    View root("Stickers");
    auto& picker = root.Add<Qor_ChooseStickerPopup>();
    View send = kit::Button(
        "Send", {.icon = "noto/right-arrow", .onClick = Call(picker, &Qor_ChooseStickerPopup::OnSelectEmojiClick)})
                    .Named("SendSticker")
                    .Into(picker.SelectBtn);
    // The shared picture picker is given the controller's content, scroll view and loading panel
    // fields, and the send button built above.
    View body = kit::PicturePicker("Stickers", Call(picker, &Qor_PopupView::CloseClick),
        {picker.Content, picker.scrollView, picker.loadingPanel}, std::move(send));
    // The controller sits on the root, while mainUIObject refers to the body, a separate node.
    return RoutedPopup(SelectPopup::Qor_ChooseStickerPopup, std::move(root), body.Into(picker.mainUIObject));
}

View ClearChatLayout() {
    View root("ClearChat");
    auto& popup = root.Add<Qor_ClearChatPopup>();
    // Closing the dialog runs the same NoClick as the No button, so that only the Yes button leads
    // to YesClick.
    View body =
        Dialog("Clear Chat", {.onClose = Call(popup, &Qor_ClearChatPopup::NoClick), .picture = "noto/wastebasket"},
            Label("Delete the team's messages for everybody? Requests and gifts stay.", type::Body()).Size(760, 160),
            Row({.gap = Gap::Medium},
                kit::Button("Yes",
                    {.tone = Tone::Red, .size = {320, 140}, .onClick = Call(popup, &Qor_ClearChatPopup::YesClick)})
                    .Named("ClearYes"),
                kit::Button("No", {.size = {320, 140}, .onClick = Call(popup, &Qor_ClearChatPopup::NoClick)})
                    .Named("ClearNo")));
    // Find's result is used without a check, so these names must equal those given to the buttons
    // above. Both lookups come before `body` is moved.
    popup.YesBtn = body.GetNode().Find("ClearYes")->Get<dm::Button>();
    popup.NoBtn = body.GetNode().Find("ClearNo")->Get<dm::Button>();
    return RoutedPopup(SelectPopup::Qor_ClearChatPopup, std::move(root), std::move(body));
}

View ChatPopupLayout() {
    View root("ChatPopup");
    auto& popup = root.Add<Qor_ChatPopup>();
    // The same pair of looks as in TopbarButton: teal for the selected switch, the plain card for
    // the other.
    popup.select = look::Card(Tone::Teal);
    popup.unselect = look::Card();
    View online = Label("", type::Body(40), Place::Left).Size(460, 56);
    // The counter component sits on the label's own node and is given that node's Text to write
    // the number into.
    online.Add<Qor_OnlineTeamUsersCount>().onlineTeamUsersText = online.GetNode().Get<Text>();
    // Badge and name are placeholders, the first team icon and an empty text, that the popup can
    // replace through teamImage and teamName. TeamIconList needs at least one entry when the
    // layout is built.
    View header = Card(Tappable(Icon(TeamModule().TeamIconList[0], 130).Named("PopupTeamBadge").Into(popup.teamImage),
                           [] { TeamScreens::TeamIconClick(); }),
        Column({.gap = Gap::Tiny, .across = Align::Start},
            Label("", type::Heading(), Place::Left).Size(460, 70).Into(popup.teamName), std::move(online))
            .Flex(),
        IconButton("TeamInfo", "noto/information", [] { Qor_PopupManager::THIS->i_BtnClick(); }));
    View chat = SwitchButton("Chat", Call(popup, &Qor_ChatPopup::OpenChatPanel));
    View lives = SwitchButton("Lives", Call(popup, &Qor_ChatPopup::OpenInboxPanel));
    // The two buttons and the chat list below are read from their nodes now, because the views are
    // moved into the dialog later.
    popup.OpenChatBtn = chat.GetNode().Get<dm::Button>();
    popup.OpenInboxBtn = lives.GetNode().Get<dm::Button>();
    View list = TeamChatList().Stretch();
    popup.chatList = list.GetNode().Get<Qor_InfiniteScroll_Chat>();
    // Holds no list of lives: it explains where they are, and its button raises the livesWanted
    // hook. It starts hidden while ChatParent doesn't, so the popup comes up on the chat.
    View inbox = Column({.gap = Gap::Medium}, Icon("noto/red-heart", 220),
        Label("The lives that your teammates send you wait in your lives box.", type::Heading(44)).Size(700, 160),
        kit::Button("Lives", {.tone = Tone::Red, .icon = "noto/red-heart", .onClick = [] { ui_hooks::livesWanted(); }})
            .Named("OpenLives"))
                     .Stretch()
                     .Hidden()
                     .Into(popup.InboxParent);
    // Chat and inbox both stretch over the 860 by 960 "Talk" area, which makes them two faces of
    // one place that the switches above choose between.
    View body =
        Dialog("Team Chat", {.onClose = Call(popup, &Qor_PopupView::CloseClick), .tone = Tone::Teal, .width = 960},
            std::move(header), Row({.gap = Gap::Small}, std::move(chat), std::move(lives)),
            View("Talk").Size(860, 960).Children(
                View("Chat").Stretch().Into(popup.ChatParent).Children(std::move(list)), std::move(inbox)),
            PopupBars(popup));
    // These three lookups rely on PopupBars having filled bottombar1, WaitAskHeartBtn and
    // bottombar2, so they can't move above the building of the body. The countdown text is the one
    // inside the wait pill, and the message field is the one in the typing bar.
    popup.AskHeartBtn = popup.bottombar1->Find("AskLives")->Get<dm::Button>();
    popup.AskHeartTimertext = popup.WaitAskHeartBtn->GetInChildren<Text>();
    popup.ChatMessage_inp = popup.bottombar2->GetInChildren<TextField>();
    return RoutedPopup(SelectPopup::Qor_ChatPopup, std::move(root), std::move(body));
}

}  // namespace dm
