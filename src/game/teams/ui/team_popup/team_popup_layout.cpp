/*
 * Builds the views of the team tab and of the popups for the player's team, for leaving it and for
 * changing it. Shared helpers make the fact plates, badges and answer buttons; each layout joins
 * them, ties the buttons to its component's methods and hands the created widgets to its fields
 * through Into. The popups add their component to the root before the body is built, because the
 * body is wired to it, and finish in RoutedPopup under their SelectPopup value.
 */
#include "game/teams/ui/team_popup/team_popup_layout.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/ui/lists/top_lists_layout.hpp"
#include "game/teams/ui/team_popup/leave_popups.hpp"
#include "game/teams/ui/team_popup/team_popup.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/popup_manager.hpp"

namespace dm {
namespace {

using namespace kit;

/// A caption over a value, as the team's facts are shown.
View Fact(const char* term, Sprite icon, Ref<Text>& value, float width = 250) {
    // The inner widths follow from `width`: at 250 the caption gets 234 and the value 160, which
    // beside the icon of 56 leaves 34 for the gap and the sides.
    return Plate(look::Well())
        .Size(width, 176)
        .Children(Column({.gap = Gap::Tiny}, Label(term, type::Small()).Size(width - 16, 88),
            Row({.gap = Gap::Tiny}, Icon(std::move(icon), 56),
                Label("", type::Heading(48)).Size(width - 90, 70).Into(value))));
}

/// The team's badge and name, wired into `tab`.
View TeamTab(TeamTabClass& tab, float width) {
    // The first icon only holds the place until the real badge is set, so the icon list must not
    // be empty.
    return Column({.gap = Gap::Tiny}, Icon(TeamModule().TeamIconList[0], 150).Into(tab.img),
        Label("", type::Heading(48)).Size(width, 70).Into(tab.nametextbox));
}

// The names are chosen by the caller, so that the buttons can be told apart and found in the
// finished tree.
View YesNo(Action yes, Action no, const char* yesName, const char* noName) {
    return Row({.gap = Gap::Medium},
        kit::Button("Yes", {.tone = Tone::Red, .size = {320, 140}, .onClick = std::move(yes)}).Named(yesName),
        kit::Button("No", {.size = {320, 140}, .onClick = std::move(no)}).Named(noName));
}

}  // namespace

View TeamActionButton(TeamAction action, std::string name, Action onClick) {
    struct Look {
        const char* term;
        Tone tone;
        float width;
        const char* icon;
    };
    // Looked up by the action's number, so the rows must keep the order of the enum: number 0
    // gives the blue Edit button. An action added without its row would read past the end.
    static constexpr Look Looks[] = {{"Edit", Tone::Blue, 240, "noto/pencil"},
        {"Clear Chat", Tone::Gold, 300, "noto/wastebasket"}, {"Leave", Tone::Red, 240, "noto/door"}};
    const Look& look = Looks[static_cast<int>(action)];
    return kit::Button(
        look.term, {.tone = look.tone, .size = {look.width, 120}, .icon = look.icon, .onClick = std::move(onClick)})
        .Named(std::move(name));
}

// What is wired here is what Qor_TeamPopup fills later: the labels start empty, and SetBtns
// chooses between the two button blocks.
View TeamViewLayout(Qor_TeamPopup& view) {
    Qor_TeamPopup::AboutTeam& about = view.aboutTeam;
    // The text column flexes, so it takes the width left between the badge and the invite button.
    // That button starts hidden until SetBtns finds that the team is the player's own.
    View header = Card(Icon(TeamModule().TeamIconList[0], 170).Into(about.teamIcon),
        Column({.gap = Gap::Tiny, .across = Align::Start},
            Label("", type::Title(), Place::Left).Size(400, 80).Into(about.teamName),
            Label("", type::Body(), Place::Left).Size(400, 60).Into(about.teamBio),
            Label("", type::Small(), Place::Left).Size(400, 50).Into(about.teamId))
            .Flex(),
        IconButton("AddTeammate", "noto/busts-in-silhouette", Call(view, &Qor_TeamPopup::OnButtonClick_AddTeammate),
            Tone::Green, 110)
            .Hidden()
            .Into(view.AddTeammateBtn));
    // Five facts in three columns make a row of three and a row of two.
    View facts = Grid(3, {.gap = Gap::Small}, Fact("Type", "noto/shield", about.teamType),
        Fact("Score", "noto/trophy", about.teamScore), Fact("Required Level", "noto/star", about.requiredLevel),
        Fact("Helps", "noto/red-heart", about.helps), Fact("Members", "noto/busts-in-silhouette", about.members));
    View list = MemberList().Named("Members").Flex().Into(view.RecyclableScrollView);
    // Requested has no click action, as it only shows that a request is waiting. It takes the
    // place of Join: the popup hides one when it shows the other.
    View outsider = Row({.gap = Gap::Small},
        kit::Button("Join", {.size = {360, 130}, .onClick = Call(view, &Qor_TeamPopup::AboutJoinClick)})
            .Named("JoinTeam")
            .Into(view.JoinBtn),
        kit::Button("Requested", {.tone = Tone::Gold, .size = {360, 130}})
            .Named("Requesting")
            .Hidden()
            .Into(view.RequestingBtn))
                        .Into(view.BtnBlocks[0]);
    // Starts hidden, so that a member's buttons do not show before the first SetBtns.
    View member = Row({.gap = Gap::Small},
        TeamActionButton(TeamAction::Edit, "EditTeam", Call(view, &Qor_TeamPopup::EditClick)).Into(view.EditBtn),
        TeamActionButton(TeamAction::ClearChat, "ClearTeamChat", Call(view, &Qor_TeamPopup::ClearChatHistoryClick))
            .Into(view.ClearChatBtn),
        TeamActionButton(TeamAction::Leave, "LeaveTeam", Call(view, &Qor_TeamPopup::LeaveClick)).Into(view.LeaveBtn))
                      .Hidden()
                      .Into(view.BtnBlocks[1]);
    // Both blocks sit in one strip of fixed height, so switching between them does not move the
    // list above.
    return Column({.gap = Gap::Small}, std::move(header), std::move(facts), std::move(list),
        View("Buttons").Height(140).StretchX().Children(std::move(outsider), std::move(member)))
        .Stretch(Insets::All(10));
}

View AboutLeaveTeamLayout() {
    View root("AboutLeaveTeam");
    // Added first, because the callbacks and the fields below refer to this component.
    auto& popup = root.Add<Qor_AboutLeaveTeamPopup>();
    auto& fields = popup.fieldAboutTeamData;
    // The facts go into `fieldAboutTeamData`, except the member count, which has a label of its
    // own in the popup.
    View body = Dialog("My Team", {.onClose = Call(popup, &Qor_PopupView::CloseClick), .tone = Tone::Blue},
        TeamTab(popup.teamTab, 700), Label("", type::Body()).Size(760, 70).Into(popup.teamTab.team_description),
        Grid(3, {.gap = Gap::Small}, Fact("Team ID", "noto/id-button", fields.TeamID),
            Fact("Type", "noto/shield", fields.TeamType), Fact("Required Level", "noto/star", fields.RequiredLevel),
            Fact("Score", "noto/trophy", fields.TeamScore), Fact("Helps", "noto/red-heart", fields.Help),
            Fact("Members", "noto/busts-in-silhouette", popup.Members_count_text)),
        Row({.gap = Gap::Medium},
            kit::Button("Edit",
                {.tone = Tone::Blue, .size = {320, 140}, .onClick = Call(popup, &Qor_AboutLeaveTeamPopup::ChangeClick)})
                .Named("EditMyTeam")
                .Into(popup.ChangeBtn),
            kit::Button("Leave",
                {.tone = Tone::Red, .size = {320, 140}, .onClick = Call(popup, &Qor_AboutLeaveTeamPopup::LeaveClick)})
                .Named("LeaveMyTeam")
                .Into(popup.LeaveBtn)));
    return RoutedPopup(SelectPopup::AboutLeaveTeamPopup, std::move(root), std::move(body));
}

// Closing the dialog runs NoClick, the same as the No button, so leaving takes an explicit Yes.
View LeaveTeamLayout() {
    View root("LeaveTeam");
    auto& popup = root.Add<Qor_LeaveTeamPopup>();
    View body = Dialog("Leave Team", {.onClose = Call(popup, &Qor_LeaveTeamPopup::NoClick), .picture = "noto/door"},
        Label("Do you really want to leave your team?", type::Body()).Size(760, 140),
        YesNo(Call(popup, &Qor_LeaveTeamPopup::YesClick), Call(popup, &Qor_LeaveTeamPopup::NoClick), "LeaveYes",
            "LeaveNo"));
    // YesNo returns one view for both buttons, so they are found again by name: the names here
    // must match those passed above. The type is written with `dm::` because `kit`, opened above,
    // has a Button too.
    popup.YesBtn = body.GetNode().Find("LeaveYes")->Get<dm::Button>();
    popup.NoBtn = body.GetNode().Find("LeaveNo")->Get<dm::Button>();
    return RoutedPopup(SelectPopup::Qor_LeaveTeamPopup, std::move(root), std::move(body));
}

// The old team stands left of the arrow and the new one right of it, each badge 320 wide. As with
// leaving, closing the dialog counts as No.
View ChangeTeamLayout() {
    View root("ChangeTeam");
    auto& popup = root.Add<Qor_ChangeTeamPopup>();
    View body = Dialog("Change Team", {.onClose = Call(popup, &Qor_ChangeTeamPopup::NoClick)},
        Label("Leave your team to join this one?", type::Body()).Size(760, 100),
        Row({.gap = Gap::Medium}, TeamTab(popup.oldBadge, 320), Icon("noto/right-arrow", 100),
            TeamTab(popup.newBadge, 320)),
        YesNo(Call(popup, &Qor_ChangeTeamPopup::YesClick), Call(popup, &Qor_ChangeTeamPopup::NoClick), "ChangeYes",
            "ChangeNo"));
    return RoutedPopup(SelectPopup::Qor_ChangeTeamPopup, std::move(root), std::move(body));
}

}  // namespace dm
