/*
 * Builds the view trees of the join tab, its gate and two popups, and wires them to their
 * components. Into stores a built node or component in a field, and Call ties a button to a
 * method, so a component has to exist before the views that refer to it. Several steps read fields
 * that an earlier Into has filled, or take a reference from a view before it is moved into its
 * parent. Keep that order when rearranging a layout.
 */
#include "game/teams/ui/join/join_layout.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_field.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/ui/join/about_join_popup.hpp"
#include "game/teams/ui/join/find_team.hpp"
#include "game/teams/ui/join/find_team_popup.hpp"
#include "game/teams/ui/lists/top_lists.hpp"
#include "game/teams/ui/lists/top_lists_layout.hpp"
#include "game/teams/ui/team_popup/team_popup_layout.hpp"
#include "game/teams/ui/team_screens.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/popup_manager.hpp"

namespace dm {
namespace {

using namespace kit;

/// A caption over a value, as a team's facts are shown. The value is as wide as its words, so that it stands beside
/// its icon in a language read from the right too.
View Fact(const char* term, Sprite icon, Ref<Text>& value) {
    // The caption is 16 narrower than the plate, 254 of 270, which leaves 8 on each side.
    constexpr float Width = 270;
    return Plate(look::Well())
        .Size(Width, 170)
        .Children(Column({.gap = Gap::Tiny}, Label(term, type::Small()).Size(Width - 16, 80),
            Row({.gap = Gap::Tiny}, Icon(std::move(icon), 56), Label("", type::Heading(46)).Height(66).Into(value))));
}

/// A notice of the gate over the create and join tabs.
template <class... Views>
View GateView(std::string name, Sprite picture, std::string text, Views&&... more) {
    // Starts hidden, as the gate decides what shows. The shield and the opaque plate lie beneath
    // the card and cover the page. The template keyword before With is required, since the
    // column's type depends on the pack of extra views.
    return View(std::move(name))
        .Stretch()
        .Hidden()
        .Children(Shield(), Plate(ShadesOf(Tone::Teal).pale).Stretch(),
            Column({.gap = Gap::Medium, .padding = Insets::All(Gap::Large)}, Icon(std::move(picture), 200),
                Label(std::move(text), type::Heading(48)).Size(660, 220), std::move(more)...)
                .template With<Image>(look::Card())
                .Width(760));
}

}  // namespace

View AboutJoinTeamLayout() {
    View root("AboutJoinTeam");
    auto& popup = root.Add<AboutJoinTeamPopup>();
    // A reference into the popup, so each Into below fills the popup's own fields.
    AboutJoinTeamPopup::AboutTeam& about = popup.aboutTeam;
    // The first icon stands in until a team is set, so the icon list must not be empty.
    View header = Card(Icon(TeamModule().TeamIconList[0], 170).Into(about.teamIcon),
        Column({.gap = Gap::Tiny, .across = Align::Start},
            Label("", type::Title(), Place::Left).Size(560, 84).Into(about.teamName),
            Label("", type::Body(40), Place::Left).Size(560, 110).Into(about.teamInfoText),
            Row({.gap = Gap::Tiny}, Icon("noto/id-button", 44),
                Label("", type::Caption(), Place::Left).Size(500, 44).Into(about.teamID)))
            .Flex());
    // Five facts in three columns make one row of three and one of two.
    View facts = Grid(3, {.gap = Gap::Small}, Fact("Type", "noto/shield", about.teamType),
        Fact("Score", "noto/trophy", about.teamScore), Fact("Required Level", "noto/star", about.requiredLevel),
        Fact("Helps", "noto/red-heart", about.helps), Fact("Members", "noto/busts-in-silhouette", about.members));
    // The room has a fixed size, so the dialog keeps its height while the hourglass stands in for
    // members still loading.
    View members = View("MemberRoom")
                       .Size(860, 640)
                       .Children(MemberList().Named("TeamMembers").Stretch().Into(popup.memberList),
                           Icon("noto/hourglass-not-done", 140).Hidden().Into(popup.Loader));
    // All five buttons are built and handed to the popup; nothing in this row chooses which of
    // them show. The kit prefix is needed because the engine's own Button class is in scope too.
    View buttons = Row({.gap = Gap::Small},
        kit::Button("Join",
            {.size = {380, 130}, .icon = "noto/handshake", .onClick = Call(popup, &AboutJoinTeamPopup::AboutJoinClick)})
            .Named("JoinThisTeam")
            .Into(popup.JoinBtn),
        kit::Button("Requested", {.tone = Tone::Gold,
                                     .size = {380, 130},
                                     .icon = "noto/hourglass-not-done",
                                     .onClick = Call(popup, &AboutJoinTeamPopup::RequestedClicked)})
            .Named("JoinRequested")
            .Into(popup.RequestingBtn),
        TeamActionButton(TeamAction::Edit, "EditThisTeam", Call(popup, &AboutJoinTeamPopup::ChangeClick))
            .Into(popup.editBtn),
        TeamActionButton(TeamAction::ClearChat, "ClearThisChat", Call(popup, &AboutJoinTeamPopup::ClearChatBtnClicked))
            .Into(popup.clearChatBtn),
        TeamActionButton(TeamAction::Leave, "LeaveThisTeam", Call(popup, &AboutJoinTeamPopup::LeaveClick))
            .Into(popup.leaveBtn))
                       .Height(140);
    View body = Dialog("Team", {.onClose = Call(popup, &Qor_PopupView::CloseClick), .tone = Tone::Blue, .width = 940},
        std::move(header), std::move(facts), std::move(members), std::move(buttons));
    // The route ties this tree to its SelectPopup value, by which the popup is asked for.
    return RoutedPopup(SelectPopup::AboutJoinTeamPopup, std::move(root), std::move(body));
}

// The action comes from the caller, so the same button can serve more than one screen.
View RandomTeamButton(Action onClick) {
    return kit::Button(
        "Random Team", {.tone = Tone::Gold, .size = {380, 130}, .icon = "noto/game-die", .onClick = std::move(onClick)})
        .Named("RandomTeam");
}

// The bar, the browser and the random finder already sit on the tab's node; this fills their
// fields and joins them. The search row comes first because the browser borrows its field and
// buttons.
View JoinTabLayout(Qor_FindTeamPanel& bar, Qor_FindTeamScroller& browser, Qor_RandomTeamFinder& random) {
    browser.RandomTeamFinder = random;
    View search = Row({.gap = Gap::Small},
        InputField("Team name or ID", 24).Named("FindTeamField").Flex().Height(116).Into(bar.FindNameInputField),
        IconButton(
            "SearchTeams", "noto/magnifying-glass-tilted-left", Call(bar, &Qor_FindTeamPanel::SearchClick), Tone::Teal)
            .Into(bar.SearchBtn),
        IconButton("ClearSearch", "noto/cross-mark", Call(bar, &Qor_FindTeamPanel::ClearBtnClick), Tone::Red)
            .Hidden()
            .Into(bar.ClearBtn))
                      .Named("SearchBar")
                      .Height(130);
    // Bar and browser share one field: submitting it goes to the browser's Submit, while the
    // search button goes to the bar's SearchClick.
    browser.inpField = bar.FindNameInputField;
    // Reads the button that Into stored above, so this fails if the search row has not been built
    // yet.
    browser.SearchIcon = bar.SearchBtn->GetNode();
    browser.ClearIcon = bar.ClearBtn->GetNode();
    View list =
        TeamJoinList({.emptyText = "No team found. Try another name!", .emptyPicture = "noto/shield", .rowHeight = 190})
            .Named("FoundTeams")
            .Stretch()
            .Into(browser.list);
    // One node with two holders: the browser switches it on and off, and the bar fades the canvas
    // group on it. Both must agree before the results can be seen, which is why Reveal sets the
    // group too.
    View results = View("Results")
                       .Stretch()
                       .Hidden()
                       .With<CanvasGroup>()
                       .Into(browser.results)
                       .Into(bar.Parent)
                       .Children(std::move(list));
    // Until a search, and again once it is cleared, the teams that the player may join.
    View joinable = JoinableTeamList(random).Stretch().Into(browser.searchHint);
    // Taken before the view is moved into the room below. The component stays on its node, so the
    // reference is still good for the random button.
    auto& teams = *joinable.GetNode().Get<Qor_RecyclableScroller_TeamDetails>();
    // Hint and results fill the same space and ShowList shows one or the other; the hourglass
    // comes last, to lie over both.
    View room = View("ResultsRoom")
                    .Flex()
                    .Children(std::move(joinable), std::move(results),
                        Icon("noto/hourglass-not-done", 140).Hidden().Into(bar.Loading));
    // Random Team asks the joinable list's component, not the browser.
    View actions = Row({.gap = Gap::Small},
        RandomTeamButton(Call(teams, &Qor_RecyclableScroller_TeamDetails::OnRandomButtonClick)),
        kit::Button("All Teams", {.tone = Tone::Blue,
                                     .size = {380, 130},
                                     .icon = "noto/scroll",
                                     .onClick = [] { TeamScreens::SearchClick(false); }})
            .Named("AllTeams"))
                       .Height(140);
    return Column({.gap = Gap::Small}, std::move(search), std::move(room), std::move(actions)).Stretch(Insets::All(10));
}

View TeamGateLayout(Qor_TeamsPanel& gate) {
    // The text is left empty because Qor_TeamsPanel::Start writes it with the unlock level.
    View locked = GateView("TeamsLocked", "noto/locked", "");
    // Looks the label up by its node name, so renaming that node would leave nothing to
    // dereference. It has to happen before the view is moved below.
    gate.lockedText = locked.GetNode().Find("Label")->Get<Text>();
    View offline = GateView("TeamsOffline", "noto/satellite-antenna", "Please Check Your Internet Connection!");
    View soon = GateView("TeamsComingSoon", "noto/construction", "Coming Soon");
    // The login view is not built here: InstallJoinTab has already put the page's sign-in block in
    // that slot. The coming soon notice has its own field, so it can show together with another
    // view.
    return View("TeamGate")
        .Stretch()
        .Children(std::move(locked).Into(gate.OfflineObjects[Qor_TeamsPanel::Locked]),
            std::move(offline).Into(gate.OfflineObjects[Qor_TeamsPanel::Offline]),
            std::move(soon).Into(gate.ComingSoon));
}

View FindTeamPopupLayout() {
    View root("FindTeam");
    auto& popup = root.Add<Qor_FindTeamPopup>();
    // The same node is held twice: as the node to show or hide, and below as the list to fill.
    View top = TeamRankList().Named("BestTeams").Stretch().Into(popup.topTeamList);
    popup.topTeams = top.GetNode().Get<kit::LiveList>();
    // Starts hidden to match the popup's default mode, which is the best teams.
    View join =
        TeamJoinList({.emptyText = "No team found. Try another name!", .emptyPicture = "noto/shield", .rowHeight = 190})
            .Named("JoinableTeams")
            .Stretch()
            .Hidden()
            .Into(popup.joinTeamList);
    auto& joinable = join.Add<Qor_JoinTeamScroller>();
    // Must be set before the scroller's Start, because InitData uses the list without testing it.
    joinable.list = join.GetNode().Get<kit::LiveList>();
    popup.joinTeams = joinable;
    // The search button is given an empty action, as Qor_FindTeamPopup::Initilized adds the
    // handler; one here as well would search twice. Both lists share one room of 840 by 1100, so
    // changing mode does not resize the dialog.
    View body = Dialog("Find Team", {.onClose = Call(popup, &Qor_PopupView::CloseClick), .tone = Tone::Teal},
        Row({.gap = Gap::Small},
            InputField("Team name", 24)
                .Named("FindTeamNameField")
                .Width(640)
                .Height(116)
                .Into(popup.FindNameInputField),
            IconButton("FindTeamByName", "noto/magnifying-glass-tilted-left", {}, Tone::Teal).Into(popup.SearchBtn)),
        View("Teams").Size(840, 1100).Children(std::move(top), std::move(join)));
    return RoutedPopup(SelectPopup::Qor_FindTeamPopup, std::move(root), std::move(body));
}

}  // namespace dm
