/*
 * Builds the view trees of the playmates screens and wires them to the controllers that drive
 * them. A builder adds or receives a component, stores handles to the new nodes in its fields
 * through Into, and binds taps to its methods through Call, so the controllers later change what
 * is shown without searching the tree. Long lists get their cells from row builders and their
 * contents from line sources owned by the popup or tab. Many handles are read from a child view
 * before that view is moved into its parent, and that order has to be kept.
 */
#include "game/social/playmates/playmates_layout.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text_field.hpp"
#include "game/social/playmates/friend_request_popup.hpp"
#include "game/social/playmates/friends_tabs.hpp"
#include "game/social/playmates/playmate_chat_popup.hpp"
#include "game/social/playmates/playmates_popup.hpp"
#include "game/social/playmates/request_notification.hpp"
#include "game/social/playmates/teammate_invite.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/controls.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/kit/popups.hpp"
#include "game/ui/popups/back_key.hpp"

namespace dm {
namespace {

using namespace kit;

// Shared by the rows and by the height callbacks of the mixed lists, so a heading there takes 90
// units and a player 170.
constexpr float RowWidth = 860, RowHeight = 170, HeadingHeight = 90;
/// Of the lists, the tabs over them, and the popups that hold them.
constexpr float ListWidth = 880, PopupWidth = ListWidth + 2 * ListMargin;

/// A man's sign, a woman's, and, where a third is asked for, one for anybody.
View GenderMark(int looks = 2) {
    // The icon given here is what shows until a theme is chosen, and it matches the first entry of
    // the list below. The entries are told apart by their order, male, female, then anybody, so a
    // new look belongs at the end.
    View view = Icon("noto/male-sign", 54).Named("Gender");
    auto& theme = view.Add<Qor_ThemeChanger>();
    theme.IconComponent = view.GetNode().Get<Image>();
    theme.theameDataList = {{.iconImage = "noto/male-sign"}, {.iconImage = "noto/female-sign"}};
    if (looks > 2) theme.theameDataList.push_back({.iconImage = "noto/bust-in-silhouette"});
    return view;
}

// Starts hidden, so a row that has not been given its data yet shows no dot.
View OnlineMark() {
    return Icon("noto/green-circle", 34).Named("Online").Hidden();
}

/// A player's name, with the gender mark and the online dot after it, over a line of level or slogan.
View PlayerLines(Ref<Text>& name, Ref<Text>& second, Ref<Qor_ThemeChanger>& gender, Ref<Node>& online) {
    // The four references are outputs: building the lines fills them, so the caller's component
    // can write to the texts and marks afterwards. The column flexes, taking the width which the
    // fixed parts of the row leave over.
    return Column({.gap = Gap::Tiny, .across = Align::Start},
        Row({.gap = Gap::Tiny}, Label("", type::Body(), Place::Left).Size(300, 56).Into(name),
            GenderMark().Into(gender), OnlineMark().Into(online)),
        Label("", type::Caption(), Place::Left).Size(380, 44).Into(second))
        .Flex();
}

View PlaymateRow() {
    // The component sits on the card's own node, so whoever holds the row can reach both its data
    // methods and the node to show or hide.
    View view = Card().Size(RowWidth, RowHeight).Named("Playmate");
    auto& row = view.Add<Qor_PlayMateFriendUI>();
    View picture = ProfilePicture({.size = 120});
    // Read before the picture is moved into the card below; after that move the local view is no
    // longer a handle to use.
    row.profilePictureController = picture.GetNode().Get<Qor_ProfilePictureController>();
    // Medal and number share one box of 80 by 80, the text stretched over the icon, so a place can
    // be shown as either without moving the rest of the row.
    View rank = View("Rank").Size(80, 80).Children(
        Icon("noto/1st-place-medal", 80).Into(row.RankImg), Label("", type::Strong()).Stretch().Into(row.RankText));
    // One badge fills two fields, Notification to show or hide it and MsgCount to write its
    // number. It starts hidden, so no empty badge appears before the first count.
    View chat = IconButton(
        "Chat", "noto/speech-balloon", Call(row, &Qor_PlayMateFriendUI::OnButtonClick_ChatWithUser), Tone::Teal, 110)
                    .Into(row.MsgBtn)
                    .Children(Badge("").Hidden().Into(row.Notification).Into(row.MsgCount));
    // Built apart from the name line because it is moved into the second line below, beside the
    // slogan.
    View level =
        Row({.gap = Gap::Tiny}, Icon("noto/star", 40), Label("", type::Caption()).Size(90, 44).Into(row.Level));
    // Of the 860 units of the row, rank, picture and chat button take 80, 120 and 110, which
    // leaves 550 for the flexible column, less the gaps. The name line needs 260 + 54 + 34 + 44 +
    // 40 = 432 before its own gaps, so a wider name or another mark soon runs out of room.
    return std::move(view).Children(std::move(rank), std::move(picture),
        Column({.gap = Gap::Tiny, .across = Align::Start},
            Row({.gap = Gap::Tiny}, Label("", type::Body(), Place::Left).Size(260, 56).Into(row.UserName),
                GenderMark().Into(row.GenderThemeChanger), OnlineMark().Into(row.Online),
                Icon("noto/crown", 44).Named("Vip").Hidden().Into(row.vipTag),
                Icon("noto/link", 40).Named("Social").Hidden().Into(row.FBIcon)),
            Row({.gap = Gap::Small}, std::move(level),
                Label("", type::Caption(), Place::Left).Size(240, 44).Into(row.sloganText)))
            .Flex(),
        std::move(chat));
}

/// A teammate, ranked: the first three take a medal, the player's own line is lit.
View TeammateRow() {
    View view = Card().Size(RowWidth, RowHeight).Named("Teammate");
    auto& row = view.Add<Qor_FriendsPlayerDetails>();
    // The component is told its own card as the parent of the row's parts.
    row.mainUIParent = view.GetNode();
    // Ordered by place, first to third, and filled before the rank box below, which reads entry 0
    // for its starting picture.
    row.rankblock.rankSprites = {"noto/1st-place-medal", "noto/2nd-place-medal", "noto/3rd-place-medal"};
    // The picture does not open the profile by itself here, since the whole card is made tappable
    // at the end and goes to the row's OnClick.
    View picture = ProfilePicture({.size = 120, .opensProfile = false});
    row.userblock.profilePictureController = picture.GetNode().Get<Qor_ProfilePictureController>();
    // The medal and the place number lie in the same box, each with a handle of its own, so that
    // the row can switch between them.
    View rank =
        View("Rank").Size(80, 80).Children(Icon(row.rankblock.rankSprites[0], 80).Into(row.rankblock.highestRankBlock),
            View("Place")
                .Stretch()
                .Into(row.rankblock.rankParent)
                .Children(Label("", type::Strong()).Stretch().Into(row.rankblock.rankText)));
    // Made before the details column because the next line dereferences DisplayName, which is
    // empty until Into has run.
    View name = Label("", type::Body(), Place::Left).Size(260, 56).Into(row.userblock.DisplayName);
    AddPlayerNameLook(*row.userblock.DisplayName);
    View chat = IconButton("Chat", "noto/speech-balloon",
        Call(row, &Qor_FriendsPlayerDetails::OnButtonClick_ChatWithUser), Tone::Teal, 110)
                    .Into(row.MsgBtn)
                    .Children(Badge("").Hidden().Into(row.Notification).Into(row.MsgCount));
    // Same arrangement as the playmate's row without the social link mark: name, gender, online
    // dot and crown above, level and slogan below.
    View details = Column({.gap = Gap::Tiny, .across = Align::Start},
        Row({.gap = Gap::Tiny}, std::move(name), GenderMark().Into(row.GenderThemeChanger),
            OnlineMark().Into(row.Online), Icon("noto/crown", 44).Named("Vip").Hidden().Into(row.vipTag)),
        Row({.gap = Gap::Small},
            Row({.gap = Gap::Tiny}, Icon("noto/star", 40),
                Label("", type::Caption()).Size(90, 44).Into(row.rightBlock.level)),
            Label("", type::Caption(), Place::Left).Size(240, 44).Into(row.sloganText)));
    // Wrapping comes last, so the tap covers the finished card, while the chat button inside keeps
    // its own action.
    return Tappable(
        std::move(view).Children(std::move(rank), std::move(picture), std::move(details).Flex(), std::move(chat)),
        Call(row, &Qor_FriendsPlayerDetails::OnClick));
}

// The term is the caption and the name identifies the node, so the two may differ: "Add" is shown
// on a node called AddPlaymate. No action is set here; the caller's component receives the button
// through the reference.
View SmallButton(std::string term, Tone tone, const char* name, Ref<dm::Button>& into) {
    return kit::Button(std::move(term), {.tone = tone, .size = {200, 110}}).Named(name).Into(into);
}

/// A player to befriend or invite, with the buttons of where the two stand.
View PlayerRow() {
    View view = Card().Size(RowWidth, RowHeight).Named("Player");
    auto& row = view.Add<Qor_FriendsRequest_LbUserDetails>();
    View picture = ProfilePicture({.size = 120});
    // Has to precede the move of the picture into the card.
    row.profilePicture = picture.GetNode().Get<Qor_ProfilePictureController>();
    // Five alternatives lie over one another in a box of 300 by 120: the Accept and Reject pair,
    // Add, Sent, Invite and Invited. The row therefore relies on its component to show one of them
    // at a time, by the request type given to SetData. The pair is the widest, 110 + 110 = 220
    // plus a gap, and still fits the box. None of them gets an action here.
    View buttons = View("Answers").Size(300, 120).Children(
        Row({.gap = Gap::Tiny},
            IconButton("Accept", "noto/check-mark-button", {}, Tone::Green, 110).Into(row.AcceptBtn),
            IconButton("Reject", "noto/cross-mark", {}, Tone::Red, 110).Into(row.RejectBtn))
            .Stretch(),
        SmallButton("Add", Tone::Green, "AddPlaymate", row.RequestBtn).Anchor(Place::Center),
        SmallButton("Sent", Tone::Grey, "RequestSent", row.RequestSentBtn).Anchor(Place::Center),
        SmallButton("Invite", Tone::Blue, "InvitePlaymate", row.InviteBtn).Anchor(Place::Center),
        SmallButton("Invited", Tone::Grey, "Invited", row.InvitedBtn).Anchor(Place::Center));
    return std::move(view).Children(
        std::move(picture), PlayerLines(row.UserName, row.Level, row.GenderObject, row.Online), std::move(buttons));
}

/// A line of the playmates popup: a section's heading, or one of its players.
class PlaymatesCell : public Component {
public:
    // These handles are filled by PlaymatesLineCell, and Bind uses them without a check, so a cell
    // has to come from that builder.
    Ref<Node> heading;
    Ref<Text> title, count;
    // Components on the roots of the two row looks: Bind switches their nodes on or off and passes
    // them the data.
    Ref<Qor_PlayMateFriendUI> playmate;
    Ref<Qor_FriendsRequest_LbUserDetails> player;

    // A cell may have shown another kind of line before, so all three looks are switched each time
    // and not just the wanted one. For a Request line the heading and the playmate go off, the
    // player row goes on and receives the user, the index and AskToAdd.
    void Bind(const PlaymatesLine& line) {
        using Kind = PlaymatesLine::Kind;
        heading->SetActive(line.kind == Kind::Heading);
        playmate->GetNode().SetActive(line.kind == Kind::Playmate);
        player->GetNode().SetActive(line.kind == Kind::Suggestion || line.kind == Kind::Request);
        if (line.kind == Kind::Heading) {
            // The title is set as a term, while the count is ready-made text such as "3/5" and
            // goes in as it is.
            title->SetTerm(line.title);
            count->SetPlain(line.count);
        } else if (line.kind == Kind::Playmate) {
            playmate->UpdateData({.lBUserDetail = line.user, .index = line.index});
        } else {
            // Suggestions and requests share this look; the type carried by the line is what sets
            // their buttons apart.
            player->SetData(line.user, line.index, line.type);
        }
    }
};

// Each cell holds all three looks, stretched over the same area, because the list makes its cells
// from one builder whatever the line turns out to be. The price is two full player rows per cell,
// of which Bind leaves at most one active.
View PlaymatesLineCell() {
    View view = View("Line").Size(RowWidth, RowHeight);
    auto& cell = view.Add<PlaymatesCell>();
    // The two labels take 600 + 200 = 800 of the 860 units, leaving the rest for the gap. The
    // texts stay empty until Bind sets them.
    View heading = Row({.gap = Gap::Small}, Label("", type::Strong(), Place::Left).Size(600, 70).Into(cell.title),
        Label("", type::Small(), Place::Right).Size(200, 60).Into(cell.count))
                       .Named("Heading")
                       .Stretch()
                       .Into(cell.heading);
    return std::move(view).Children(
        std::move(heading), PlaymateRow().Stretch().Into(cell.playmate), PlayerRow().Stretch().Into(cell.player));
}

// The name is given to the text field, so each popup's field can be told from the others. Field
// and button take 660 + 120 = 780 units of the list's 880.
View SearchBar(const char* name, Ref<TextField>& field, Action search) {
    return Row({.gap = Gap::Small}, InputField("Name or ID", 30).Named(name).Size(660, 120).Into(field),
        IconButton("Search", "noto/magnifying-glass-tilted-left", std::move(search), Tone::Blue, 120));
}

// Gives the list a fixed window to scroll in: the holder has the size, and the list stretches to
// it.
View ListHolder(float height, View&& list) {
    return View("List").Size(ListWidth, height).Children(std::move(list).Stretch());
}

// Sets no source of rows: the caller has to connect one with ShowRecords, and until then the list
// has nothing to bind.
View PlayerList(std::string emptyText, Sprite emptyPicture) {
    return OnlineList(PlayerRow,
        {.emptyText = std::move(emptyText), .emptyPicture = std::move(emptyPicture), .rowHeight = RowHeight});
}

/// A list of players under the search among them.
View SearchPopup(const std::string& title, const FrameStyle& style, View&& search, View&& list) {
    return Popup(title, style, std::move(search), ListHolder(1000, std::move(list)));
}

/// The page of every playmate, with the requests received and the suggestions.
View PlaymatesPage(Qor_GamePlayMatesPopupController& popup, Qor_PlaymatesTabContent& tab) {
    // Mixes headings and players in one list. The handle is kept in scrollTarget so that the popup
    // can reach the list later.
    View list = OnlineList(PlaymatesLineCell, {.emptyText = "No playmates yet. Add some and play together!",
                                                  .emptyPicture = "noto/people-hugging",
                                                  .rowHeight = RowHeight})
                    .Into(popup.scrollTarget);
    // Both callbacks hold the popup by reference and look the line up by index at the moment of
    // the call, so they follow the present lines and nothing is copied here. The popup has to
    // outlive the list.
    list.GetNode().Get<LiveList>()->Show(
        popup.lines, [&popup](Node& cell, int index) { cell.Get<PlaymatesCell>()->Bind(popup.lines.At(index)); },
        [&popup](int index) {
            // Has to agree with the look that Bind shows. One heading and three players, for
            // example, come to 90 + 3 * 170 = 600 units before any spacing, which fits the window
            // of 1000 without scrolling.
            return popup.lines.At(index).kind == PlaymatesLine::Kind::Heading ? HeadingHeight : RowHeight;
        });
    // List and button take 1000 + 140 = 1140 of the 1160 units of the pages area, so just 20
    // remain for the gap. A taller button needs a shorter list.
    return Column({.gap = Gap::Small}, ListHolder(1000, std::move(list)),
        kit::Button(
            "Add Playmates", {.tone = Tone::Green,
                                 .size = {520, 140},
                                 .icon = "noto/plus",
                                 .onClick = Call(popup, &Qor_GamePlayMatesPopupController::OnButtonClick_AddMates)})
            .Named("AddMates"))
        .Named("PlaymatesPage")
        .Stretch()
        .Into(tab.content);
}

/// The page to find new playmates, for a signed-in player; a signed-out one is asked to sign in.
View AddFriendsPage(Qor_GamePlayMatesPopupController& popup, Qor_FriendsTabContent& tab, Qor_AddFriends& page) {
    // Uses the same cell as the playmates page, though this source yields only a heading and
    // suggestions.
    View list = OnlineList(PlaymatesLineCell, {.emptyText = "No players near your level yet.",
                                                  .emptyPicture = "noto/people-hugging",
                                                  .rowHeight = RowHeight});
    // Connected to suggestionLines, the popup's second source, which keeps this page filled even
    // where the first page prefers its empty picture.
    list.GetNode().Get<LiveList>()->Show(
        popup.suggestionLines,
        [&popup](Node& cell, int index) { cell.Get<PlaymatesCell>()->Bind(popup.suggestionLines.At(index)); },
        [&popup](int index) {
            return popup.suggestionLines.At(index).kind == PlaymatesLine::Kind::Heading ? HeadingHeight : RowHeight;
        });
    View reroll = IconButton("Reroll", "noto/counterclockwise-arrows-button",
        Call(page, &Qor_AddFriends::OnRerollIconClicked), Tone::Gold, 120);
    // Takes the button's first child as the icon, so it depends on the order in which IconButton
    // builds its children, and it has to run before the button is moved into the search row.
    page.RerollIcon = reroll.GetNode().Child(0);
    // The field is narrower than in SearchBar, 560 against 660, to make room for the reroll
    // button: 560 + 120 + 120 = 800 of 880 units.
    View search = Row({.gap = Gap::Small},
        InputField("Name or ID", 30).Named("AddFriendsSearchField").Size(560, 120).Into(page.textInputField),
        IconButton(
            "Search", "noto/magnifying-glass-tilted-left", Call(page, &Qor_AddFriends::SearchUser), Tone::Blue, 120),
        std::move(reroll));
    // Signed-in and signed-out views both stretch over the page. This one starts visible and the
    // other hidden, and the tab holds both handles to swap them.
    View signedIn = Column({.gap = Gap::Small}, std::move(search), ListHolder(1000, std::move(list)))
                        .Stretch()
                        .Into(tab.loggedView);
    View signedOut = Column({.gap = Gap::Medium}, Icon("noto/bust-in-silhouette", 200),
        Label("Please log-In first!", type::Heading(48)).Size(760, 120),
        kit::Button("Sign In", {.tone = Tone::Blue, .onClick = [] { ui_hooks::signInWanted(); }}).Named("SignInToAdd"))
                         .Stretch()
                         .Hidden()
                         .Into(tab.NotLoggedView);
    // The page itself also starts hidden, as the first tab is the one on show when the popup is
    // built.
    return View("AddFriendsPage")
        .Stretch()
        .Hidden()
        .Into(tab.content)
        .Children(std::move(signedIn), std::move(signedOut));
}

/// The player's teammates, best first.
View TeamPage(Qor_TeamTabContent& tab) {
    // The list is only handed to the tab; its rows are not connected here.
    View list = OnlineList(TeammateRow,
        {.emptyText = "Join a team to play with teammates!", .emptyPicture = "noto/shield", .rowHeight = RowHeight})
                    .Into(tab.list);
    return View("TeamPage").Stretch().Hidden().Into(tab.content).Children(ListHolder(1140, std::move(list)));
}

}  // namespace

View PlaymatesPopupLayout(Qor_GamePlayMatesPopupController& popup) {
    popup.rankSpriteList = {"noto/1st-place-medal", "noto/2nd-place-medal", "noto/3rd-place-medal"};
    // The three pages are stacked in this one area, and the tab components live on its node. They
    // are added before the pages are built, since the page builders write their handles into them.
    View pages = View("Pages").Size(ListWidth, 1160);
    auto& tabs = pages.Add<Qor_FriendsTabs>();
    auto& playmates = pages.Add<Qor_PlaymatesTabContent>();
    auto& adding = pages.Add<Qor_FriendsTabContent>();
    auto& finder = pages.Add<Qor_AddFriends>();
    auto& team = pages.Add<Qor_TeamTabContent>();
    // The order has to match the captions given to Tabs below: 0 is Playmates, 1 is Add and 2 is
    // Team. OpenTab takes the same numbers.
    tabs.tabContents = {playmates, adding, team};
    // Lets OpenTab on the popup pass a tab number on; without it the popup would open on whatever
    // tab was last shown.
    popup.friendsTabs = tabs;
    pages.Children(PlaymatesPage(popup, playmates), AddFriendsPage(popup, adding, finder), TeamPage(team));
    return Popup("Playmates",
        {.onClose = Call(popup, &Qor_GamePlayMatesPopupController::OnButtonClick_ClosePopUp),
            .tone = Tone::Teal,
            .width = PopupWidth},
        Tabs({"Playmates", "Add", "Team"}).Width(ListWidth).Into(tabs.tabs), std::move(pages))
        .Into(popup.popUpTarget);
}

View FriendRequestPopupLayout(Qor_FriendsRequestPopupController& popup) {
    View list = PlayerList("No players found. Search by ID or by exact name.", "noto/magnifying-glass-tilted-left")
                    .Into(popup.scrollView);
    // The cells are plain PlayerRow cards, so the record is handed straight to the row. The type
    // comes from the record, which lets one result offer Add while another shows a request already
    // sent.
    list.GetNode().Get<LiveList>()->ShowRecords(
        popup.lines, [](Node& cell, const Qor_FriendsRequestPopupController::Line& line, int index) {
            cell.Get<Qor_FriendsRequest_LbUserDetails>()->SetData(line.user, index, line.requestType);
        });
    return SearchPopup("Find Playmates",
        {.onClose = Call(popup, &Qor_FriendsRequestPopupController::ClosePopup),
            .tone = Tone::Blue,
            .width = PopupWidth},
        SearchBar("PlaymateSearchField", popup.inputField,
            Call(popup, &Qor_FriendsRequestPopupController::OnButtonClick_Search)),
        std::move(list))
        .Into(popup.detector);
}

View InviteToTeamPopupLayout(Qor_FriendsInviteToTeamPopUpController& popup) {
    View list = PlayerList("All your playmates are in your team, or you have none yet.", "noto/people-hugging")
                    .Into(popup.scrollView);
    // Every row here is given InviteFriend, whatever the friendship, as these players are to be
    // asked into the team.
    list.GetNode().Get<LiveList>()->ShowRecords(popup.lines, [](Node& cell, const UserRecord& user, int index) {
        cell.Get<Qor_FriendsRequest_LbUserDetails>()->SetData(user, index, FriendRequestType::InviteFriend);
    });
    return SearchPopup("Invite Playmates",
        {.onClose = Call(popup, &Qor_FriendsInviteToTeamPopUpController::ClosePopup),
            .tone = Tone::Green,
            .width = PopupWidth},
        SearchBar(
            "InviteSearchField", popup.inputField, Call(popup, &Qor_FriendsInviteToTeamPopUpController::FindClick)),
        std::move(list))
        .Into(popup.detector);
}

View PlaymateChatPopupLayout(Qor_GameFriendChatPopUpController& popup) {
    // The list gets a function and not an id, because the layout is built once while the popup may
    // be opened for one friendship after another.
    View list = PlaymateChatList([&popup] { return popup.OpenFriendshipId(); }).Into(popup.chat);
    // The Ask Lives button and its waiting pill are both 360 wide, so swapping them does not shift
    // the others. With one of them the bar takes 300 + 130 + 360 = 790 of 880 units; both together
    // would not fit.
    View buttons = Row({.gap = Gap::Small},
        kit::Button("Chat", {.tone = Tone::Teal,
                                .size = {300, 130},
                                .icon = "noto/speech-balloon",
                                .onClick = Call(popup, &Qor_GameFriendChatPopUpController::OpenTouchKeyBoard)})
            .Named("ChatButton"),
        IconButton("Sticker", "noto/grinning-face-with-big-eyes",
            Call(popup, &Qor_GameFriendChatPopUpController::OnButtonClick_Sticker), Tone::Gold, 130),
        kit::Button("Ask Lives",
            {.tone = Tone::Red,
                .size = {360, 130},
                .icon = "noto/red-heart",
                .onClick = Call(popup, &Qor_GameFriendChatPopUpController::OnButtonClick_RequestLifeFromGameFriend)})
            .Named("AskLives")
            .Into(popup.requestLifeParent),
        Pill("noto/hourglass-not-done", 360)
            .Named("AskLivesWait")
            .Hidden()
            .Into(popup.requestLifeTimerParent)
            .Into(popup.requestLifeTimerText))
                       .Named("ButtonBar")
                       .Stretch()
                       .With<CanvasGroup>()
                       .Into(popup.bottombar1);
    // The text is read when the message is sent. It has to reach messageToSend first, because
    // OnSend_ChatMessage takes no argument; a field that is gone counts as an empty message.
    auto submit = [&popup] {
        popup.messageToSend = popup.inputField ? popup.inputField->GetText() : std::string();
        popup.OnSend_ChatMessage();
    };
    // Lies over the button bar in the same box and starts hidden. The field flexes to the width
    // left by the send and close buttons.
    View typing = Row({.gap = Gap::Small, .padding = Insets::Symmetric(Gap::Small, 0)},
        InputField("Type a message", 500).Named("PlaymateMessageField").Flex().Height(120).Into(popup.inputField),
        IconButton("Send", "noto/right-arrow", Guard(popup, submit), Tone::Green, 120),
        CloseButton(Call(popup, &Qor_GameFriendChatPopUpController::Bottombar2Close)).Named("CloseTyping"))
                      .Named("TypingBar")
                      .Stretch()
                      .Hidden()
                      .With<CanvasGroup>(0.f)
                      .Into(popup.bottombar2);
    // The title is left empty here, since the layout does not know yet whose chat it will show.
    View view =
        Popup("", {.onClose = Call(popup, &Qor_GameFriendChatPopUpController::OnButtonClick_Close), .tone = Tone::Teal},
            View("Messages").Size(880, 1150).Children(std::move(list).Stretch()),
            View("Bars").Size(880, 150).With<Image>(look::Well()).Children(std::move(buttons), std::move(typing)))
            // Its title is the playmate's name; the layer keeps a name of its own for the screens it reports.
            .Named("Playmate Chat")
            .Into(popup.detector);
    // Takes the first Text found under the popup, which has to be the title. A label placed ahead
    // of the title in the tree would receive the playmate's name in its stead.
    popup.titleText = view.GetNode().GetInChildren<Text>();
    return view;
}

View TeammateInviteLayout(Qor_TeammateInvitePopUp& panel) {
    // The world invite button and its countdown have the same size, 620 by 130, and the countdown
    // starts hidden, so the card keeps its height when one takes the place of the other.
    View body = Column({.gap = Gap::Small, .padding = Insets::All(Gap::Medium)},
        Label("Invite Teammates", type::Heading()).Size(620, 70),
        kit::Button(
            "Invite Playmates", {.tone = Tone::Green,
                                    .size = {620, 130},
                                    .icon = "noto/people-hugging",
                                    .onClick = Call(panel, &Qor_TeammateInvitePopUp::OnButtonClick_FriendsInvite)})
            .Named("InvitePlaymates")
            .Into(panel.friendsButton),
        kit::Button(
            "Invite in World Chat", {.tone = Tone::Blue,
                                        .size = {620, 130},
                                        .icon = "noto/globe-showing-americas",
                                        .onClick = Call(panel, &Qor_TeammateInvitePopUp::OnButtonClick_GlobalInvite)})
            .Named("InviteWorld")
            .Into(panel.globalButton),
        Tappable(Pill("noto/hourglass-not-done", 620).Height(130).Into(panel.globalCountdownTimerText),
            Call(panel, &Qor_TeammateInvitePopUp::OnButtonClick_GlobalTimer))
            .Named("InviteWorldWait")
            .Hidden()
            .Into(panel.globalCoutdownTimerButton))
                    .With<Image>(look::Card())
                    .Named("TeammateInvite")
                    .Into(panel.popUpCard);
    // A tap beside the card closes it, and reaches nothing beneath.
    return Layer("TeammateInviteLayer", AlertSorting)
        .Children(View("Panel")
                .Stretch()
                .Hidden()
                .Children(Backdrop(), std::move(body).Anchor(Place::Center))
                .Into(panel.popUpTargetUIObject));
}

View RequestNotificationLayout(Qor_PlaymateFriendsNotificationPopUp& notification) {
    // The picture's own way to the profile is off because the Tappable around it calls the
    // notification's method.
    View picture = ProfilePicture({.size = 120, .opensProfile = false});
    notification.profilePictureController = picture.GetNode().Get<Qor_ProfilePictureController>();
    // Picture and two buttons take 120 + 100 + 100 = 320 of the 740 units. The name line, 240 + 54
    // with the gender mark, fits in the 420 left. GenderMark is asked for three looks here, so a
    // sender can also be shown as neither man nor woman.
    View body = Card(Tappable(std::move(picture),
                         Call(notification, &Qor_PlaymateFriendsNotificationPopUp::OnButtonClick_TapOnUserProfile))
                         .Named("RequestSender"),
        Column({.gap = Gap::Tiny, .across = Align::Start},
            Label("Friend Request", type::Caption(), Place::Left).Size(300, 44),
            Row({.gap = Gap::Tiny}, Label("", type::Body(), Place::Left).Size(240, 56).Into(notification.userNameText),
                GenderMark(3).Into(notification.genderSet))),
        IconButton("AcceptRequest", "noto/check-mark-button",
            Call(notification, &Qor_PlaymateFriendsNotificationPopUp::OnButtonClick_Accept), Tone::Green, 100),
        IconButton("RejectRequest", "noto/cross-mark",
            Call(notification, &Qor_PlaymateFriendsNotificationPopUp::OnButtonClick_Reject), Tone::Red, 100))
                    .Size(740, 180)
                    .Named("FriendRequestNotification")
                    .With<HitArea>()
                    .Into(notification.popUpCard);
    // Over a shade, wherever the player is: a card at the top of the screen would lie over the buttons of the page's
    // header. A tap beside the card leaves the request to the playmates' list.
    const Action putAway = Call(notification, &Qor_PlaymateFriendsNotificationPopUp::OnHidePopUp);
    // The shade becomes a button of its own, and it is placed before the card among the panel's
    // children so that the card lies over it.
    View shade = Backdrop().Named("Later");
    auto& button = shade.Add<dm::Button>();
    button.onClick.Add(button, putAway);
    // The back key and the shade run the same action, so both ways out end in OnHidePopUp and
    // neither accepts nor rejects the request.
    return Layer("FriendRequestNotificationLayer", AlertSorting)
        .Children(View("Panel")
                .Stretch()
                .Hidden()
                .With<Qor_BackButtonClosablePopUp>(putAway)
                .Children(std::move(shade), std::move(body).Anchor(Place::Center))
                .Into(notification.popUpTargetUIObject));
}

View WithRequestCount(View&& view) {
    // The counter goes on the view and not on the badge. It listens for changes only while
    // enabled, so on the badge it would stop listening as soon as a count of 0 hid it, and could
    // not show itself again.
    auto& counter = view.Add<Qor_GameFriendRequestNotificationCounter>();
    View badge = Badge("0").Named("RequestCount").Hidden().Into(counter.counterText);
    // Read before the badge is moved into the view on the next line.
    counter.counterParent = badge.GetNode();
    return std::move(view).Children(std::move(badge));
}

// The action is copied into the tap handler, so it may outlive the caller's own.
View PlaymatesButton(Action leaving) {
    return WithRequestCount(IconButton(
        "Playmates", "noto/people-hugging",
        [leaving] {
            // An empty action is allowed and skipped. It runs before the popup opens, so the
            // screen being left is dealt with first, and it runs even when there is no popup to
            // open.
            if (leaving) leaving();
            // Tab 0 is the page of playmates, first in the order set by PlaymatesPopupLayout.
            if (const Ref<Qor_GamePlayMatesPopupController> playmates = Qor_GamePlayMatesPopupController::Instance)
                playmates->OpenTab(0);
        },
        Tone::Teal, 110));
}

}  // namespace dm
