/*
 * Builds the community page as a tree of views and hands its nodes to the controllers that drive
 * them. CommunityPageLayout adds the controllers first, because the builders below it store
 * references in them through Into and bind taps to their methods. The header belongs to the hub,
 * the column of side buttons and the rooms to the tab controller, and the team chat's bars and
 * list to the chat panel. Some parts are found by node name, so those names are part of the
 * wiring.
 */
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/online_texts.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/teams/ui/community/chat_height.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/global_tab.hpp"
#include "game/teams/ui/community/layouts.hpp"
#include "game/teams/ui/community/leaderboard_popup.hpp"
#include "game/teams/ui/community/team_chat_panel.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using namespace kit;

constexpr float HeaderHeight = 250, SideWidth = 210, TabHeight = 196, BarHeight = 170;

struct SideTab {
    CommunityTab tab;
    /// The driver knows the tab's button by `name`.
    const char *name, *term, *icon;
};

// The order is that of the column on screen, and SideTabColumn matches its button fields to these
// rows by index. A row added or moved here needs the same change there.
constexpr SideTab SideTabs[] = {
    {CommunityTab::TeamChat, "TeamChatTab", "Chat", "noto/speech-balloon"},
    {CommunityTab::MyTeam, "MyTeamTab", "My Team", "noto/shield"},
    {CommunityTab::Create, "CreateTab", "Create", "noto/hammer-and-wrench"},
    {CommunityTab::Join, "JoinTab", "Join", "noto/handshake"},
    {CommunityTab::GlobalChat, "WorldTab", "World", "noto/globe-showing-europe-africa"},
};

// Starts in the look of a member: the ViewTeam button shows and CreateTeam is hidden. They are
// stored as the hub's ChatBtn and CreateBtn, which ShowTeam then swaps. The badge and the name are
// added to the hub's lists, so ShowTeam fills them along with whatever else those lists hold.
View Header(Qor_CommunityPopupCotroller& hub, LeaderBoardNewPopupController& boards) {
    return Card(Tappable(Icon(TeamModule().TeamIconList[0], 170).Named("TeamBadge").Into(hub.TeamIconAr),
                    Call(hub, &Qor_CommunityPopupCotroller::TeamIconClick)),
        Column({.gap = Gap::Tiny, .across = Align::Start},
            Label("", type::Heading(), Place::Left)
                .Size(340, 80)
                .Set<Text>([](Text& text) { text.SetLeastSize(LeastTextSize); })
                .Into(hub.TeamNameAr),
            Label("", type::Body(40), Place::Left).Size(340, 60).Into(hub.OnlineUsersText))
            .Flex(),
        IconButton("ViewTeam", "noto/magnifying-glass-tilted-left",
            Call(hub, &Qor_CommunityPopupCotroller::ViewTeamClick), Tone::Teal)
            .Into(hub.ChatBtn),
        IconButton("CreateTeam", "noto/hammer-and-wrench", Call(hub, &Qor_CommunityPopupCotroller::CreateButtonClick),
            Tone::Green)
            .Hidden()
            .Into(hub.CreateBtn),
        IconButton(
            "Rankings", "noto/trophy", Call(boards, &LeaderBoardNewPopupController::NewLeaderBoardClick), Tone::Gold),
        IconButton("TeamInfo", "noto/information", Call(hub, &Qor_CommunityPopupCotroller::InfoClick)))
        .Named("Header")
        .Height(HeaderHeight);
}

/// A tab button that is lit while its tab shows. Its button lies over the face, so that the face does not grey while
/// its tab is the one that cannot be pressed.
View SideTabButton(Qor_CommunityTabController& tabs, const SideTab& side) {
    // The tab's own record receives the theme changer and the button, so the controller can reach
    // both through the tab.
    CommunityBoardPanel& record = tabs.Tab(side.tab);
    View face = View(side.term).Size(SideWidth - 20, TabHeight);
    auto& theme = face.Add<Qor_ThemeChanger>();
    // Two looks in a fixed order: the plain card first, the teal one second. Each carries the
    // colour of its label.
    theme.theameDataList = {{.sprite = look::Card(), .fontColor = type::Heading(34).color},
        {.sprite = look::Card(Tone::Teal), .fontColor = ShadesOf(Tone::Teal).ink}};
    record.themeChangers.emplace_back(theme);
    // The tab is copied into the callback, which outlives this call, while the controller is held
    // by reference.
    View button = Tappable(View(side.name).Stretch(), [&tabs, tab = side.tab] { tabs.SideTabClick(tab); });
    record.button = button.GetNode().Get<dm::Button>();
    // The plate and the label are stored as the theme's targets. The button is moved in last,
    // which puts it over the others.
    return std::move(face).Children(Plate(look::Card()).Stretch().Into(theme.ImageComponent),
        Icon(side.icon, 110).At(0, 28),
        Label(side.term, type::Heading(34)).Size(SideWidth - 30, 60).At(0, -62).Into(theme.TextComponent),
        std::move(button));
}

View SideTabColumn(Qor_CommunityTabController& tabs) {
    // One entry for each row of SideTabs, in the same order. The global chat has no field here, so
    // its entry is null and the loop skips it.
    Ref<Node>* const buttons[] = {
        &tabs.ChatTapButton, &tabs.MyTeamTapButton, &tabs.CreateTeamTapButton, &tabs.JoinTeamTapButton, nullptr};
    View column = Column({.gap = Gap::Small, .along = Align::Start}).Named("SideTabs").Width(SideWidth);
    for (int i = 0; i < static_cast<int>(std::size(SideTabs)); ++i) {
        View button = SideTabButton(tabs, SideTabs[i]);
        if (buttons[i]) button.Into(*buttons[i]);
        column.Append(std::move(button));
    }
    return column;
}

/// A notice over the tabs' room, with a picture.
template <class... Views>
View Notice(std::string name, Sprite picture, std::string text, Views&&... more) {
    // Further views go into the same column, under the text. The sign-in block adds a button this
    // way, and the notice about the connection adds nothing.
    return View(std::move(name))
        .Stretch()
        .Children(Shield(), Plate(ShadesOf(Tone::Teal).pale).Stretch(),
            Column({.gap = Gap::Medium, .padding = Insets::All(Gap::Large)}, Icon(picture, 220),
                Label(std::move(text), type::Heading(48)).Size(640, 200), std::move(more)...)
                .template With<Image>(look::Card())
                .Width(780));
}

View SignInBlock(Qor_CommunityPopupCotroller& hub) {
    return Notice("SignInBlock", "noto/key", "Sign in to find a team and play together.",
        kit::Button(
            "Sign In", {.tone = Tone::Blue, .onClick = Call(hub, &Qor_CommunityPopupCotroller::OnLoginButtonClick)})
            .Named("SignIn"));
}

View TeamChatBars(Qor_ChatTeamPanel& panel) {
    View bars = ChatBars({.chat = Call(panel, &Qor_ChatTeamPanel::OpenTouchKeyBoard),
        .sticker = Call(panel, &Qor_ChatTeamPanel::StickerBtnClick),
        .askLives = Call(panel, &Qor_ChatTeamPanel::AskHeartBtnClick),
        .send = Call(panel, &Qor_ChatTeamPanel::SendBtnClick),
        .closeTyping = Call(panel, &Qor_ChatTeamPanel::Bottombar2Close)});
    Node& node = bars.GetNode();
    // The names are those given in ChatBars. Renaming a bar there without changing it here would
    // leave the panel without that bar.
    panel.bottombar1 = node.Find("ButtonBar");
    panel.bottombar2 = node.Find("TypingBar");
    panel.WaitAskHeartBtn = node.Find("AskLivesWait");
    return bars;
}

// Puts the chat panel on the tab's root, then fills its fields from the list and the bars. The
// panel's ChatPanelActive runs on the tab's ActiveEvent.
View TeamChatTab(Qor_CommunityPopupCotroller& hub, CommunityBoardPanel& tab) {
    View view = View("TeamChatTab").Stretch();
    auto& panel = view.Add<Qor_ChatTeamPanel>();
    tab.ActiveEvent.Add(panel, &Qor_ChatTeamPanel::ChatPanelActive);
    View list = TeamChatList().Flex();
    panel.chatList = list.GetNode().Get<Qor_InfiniteScroll_Chat>();
    // The cells are children of this node, and the hub's HideMsg switches them off there.
    hub.ChatScrollView = list.GetNode().Find("Content");
    // Must come before the two bars are dereferenced below, since TeamChatBars is what stores them
    // in the panel.
    View bars = TeamChatBars(panel);
    Node& buttons = *panel.bottombar1;
    panel.AskHeartBtn = buttons.Find("AskLives")->Get<dm::Button>();
    panel.ChatBtn = buttons.Find("ChatButton")->Get<dm::Button>();
    panel.StickerBtn = buttons.Find("Sticker")->Get<dm::Button>();
    // The countdown is written into the text inside the pill that takes the place of the Ask Lives
    // button.
    panel.AskHeartTimertext = panel.WaitAskHeartBtn->GetInChildren<Text>();
    Node& typing = *panel.bottombar2;
    panel.ChatMessage_inp = typing.GetInChildren<TextField>();
    panel.SendMessageBtn = typing.Find("Send")->Get<dm::Button>();
    panel.MessageCloseBtn = typing.Find("CloseTyping")->Get<dm::Button>();
    // Sits on the list's own node and finds the scroll view below it. The button that it shows and
    // hides is made next and begins hidden.
    auto& height = list.Add<Qor_SetChatHeight>();
    height.scroll = list.GetNode().GetInChildren<ScrollView>();
    View toBottom = ArrowButton("GoToBottom", -90, Call(height, &Qor_SetChatHeight::GotoBottom))
                        .Anchor(Place::BottomRight, {-70, 70})
                        .Hidden()
                        .Into(height.bottomButton);
    list.Append(std::move(toBottom));
    return view.Children(Column({.gap = Gap::Tiny}, std::move(list), std::move(bars)).Stretch());
}

}  // namespace

// Makes the two bars of a chat, one over the other in the same room: the buttons, and the typing
// row that replaces them. It keeps no references, so a caller finds the parts by their names.
// AskLives and AskLivesWait are both 360 wide, so the row keeps its widths when one takes the
// other's place.
View ChatBars(const ChatBarActions& on) {
    View buttons = Row({.gap = Gap::Small},
        kit::Button("Chat", {.tone = Tone::Teal, .size = {300, 130}, .icon = "noto/speech-balloon", .onClick = on.chat})
            .Named("ChatButton"),
        IconButton("Sticker", "noto/grinning-face-with-big-eyes", on.sticker, Tone::Gold, 130),
        kit::Button(
            "Ask Lives", {.tone = Tone::Red, .size = {360, 130}, .icon = "noto/red-heart", .onClick = on.askLives})
            .Named("AskLives"),
        Pill("noto/hourglass-not-done", 360).Named("AskLivesWait").Hidden())
                       .Named("ButtonBar")
                       .Stretch()
                       .With<CanvasGroup>();
    // Begins both hidden and with its group at 0, while the button bar is the one that shows
    // first.
    View typing = Row({.gap = Gap::Small, .padding = Insets::Symmetric(Gap::Small, 0)},
        InputField("Type a message", 500).Flex().Height(120),
        IconButton("Send", "noto/right-arrow", on.send, Tone::Green, 120),
        CloseButton(on.closeTyping).Named("CloseTyping"))
                      .Named("TypingBar")
                      .Stretch()
                      .Hidden()
                      .With<CanvasGroup>(0.f);
    return View("Bars").Height(BarHeight).With<Image>(look::Well()).Children(std::move(buttons), std::move(typing));
}

// Hooks the content to the tab's opening and closing. The warning starts hidden and is stored in
// the content, whose CloseChatWarning answers its button.
View GlobalTabLayout(CommunityBoardPanel& tab) {
    View view = View("WorldChat").Stretch();
    auto& content = view.Add<Qor_GlobalTabContent>();
    tab.ActiveEvent.Add(content, &Qor_GlobalTabContent::ShowContent);
    tab.DeactiveEvent.Add(content, &Qor_GlobalTabContent::CloseContent);
    View warning = Notice("ChatWarning", "noto/warning", "Be kind in the World Chat",
        Label("Everyone in the game can read what you write here. Never share your password, your address or your "
              "phone number.",
            type::Body(40))
            .Size(660, 220),
        kit::Button("Got It", {.onClick = Call(content, &Qor_GlobalTabContent::CloseChatWarning)}).Named("GotIt"));
    // The chat's panel is put in the tab's room beside this, and shows with it.
    return view.Children(warning.Hidden().Into(content.chatWarning));
}

View CommunityPageLayout() {
    View page = View("Community").Stretch();
    auto& hub = page.Add<Qor_CommunityPopupCotroller>();
    auto& tabs = page.Add<Qor_CommunityTabController>();
    auto& boards = page.Add<LeaderBoardNewPopupController>();

    View room = View("TabRoom").Flex();
    for (const SideTab& side : SideTabs) {
        // Every tab gets a hidden room, stored as its Panel for the controller to show. The team
        // chat and the global chat are filled here; the rooms of My Team, Create and Join are left
        // empty by this function.
        View host = View(std::string(side.name) + "Room").Stretch().Hidden().Into(tabs.Tab(side.tab).Panel);
        if (side.tab == CommunityTab::TeamChat) host.Append(TeamChatTab(hub, tabs.Tab(side.tab)));
        if (side.tab == CommunityTab::GlobalChat) host.Append(GlobalTabLayout(tabs.Tab(side.tab)));
        room.Append(std::move(host));
    }
    // One node with two holders: the tab controller has it as ConnectFBBlock and the hub as
    // Signin, which the hub hides when the page is opened. It is added after the rooms, so it lies
    // over them.
    View block = SignInBlock(hub).Hidden().Into(tabs.ConnectFBBlock);
    hub.Signin = block.GetNode();
    room.Append(std::move(block));

    // The notice about the connection comes after the column and beside it, so that it covers the
    // header and the side buttons as well as the room.
    return page.Children(
        Column({.gap = Gap::Small, .padding = {Gap::Medium, Gap::Small, Gap::Medium, Gap::Small}}, Header(hub, boards),
            Row({.gap = Gap::Small, .across = Align::Start}, SideTabColumn(tabs), std::move(room)).Flex())
            .Stretch(),
        Notice("NoInternet", "noto/satellite-antenna", std::string(online_texts::Offline))
            .Hidden()
            .Into(hub.NoInternetPanel));
}

}  // namespace dm
