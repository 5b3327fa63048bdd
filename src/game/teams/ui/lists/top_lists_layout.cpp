/*
 * Builds the rows and lists of players and teams out of kit views. A row function makes one cell,
 * adds the components that fill it, and binds its labels and pictures to their fields; a list
 * function hands that row function to an online list. The rankings and the join list also get a
 * scroller, which fills them when it starts, so its fields are set as soon as it is added. The
 * other lists have no scroller and are filled by whoever uses them.
 */
#include "game/teams/ui/lists/top_lists_layout.hpp"

#include "engine/ui/button.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/ui/join/find_team.hpp"
#include "game/teams/ui/lists/top_lists.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/kit/controls.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/kit/live_list.hpp"

namespace dm {
namespace {

using namespace kit;

/// What the leader and the co-leader may do with a member. It lies beside the card, not in it, so that the card may
/// rest while it shows; the row puts it in the place of what is under the member's name.
View KickPanel(Qor_TopPlayers_LBUserDetail& row) {
    // Each button calls a method of this very row and leaves a reference to itself in the row,
    // which later shows or hides it by the player's role.
    const auto button = [&row](const char* term, Tone tone, void (Qor_TopPlayers_LBUserDetail::*click)(),
                            Ref<dm::Button>& into) {
        return kit::Button(term, {.tone = tone, .size = {190, 96}, .onClick = Call(row, click)}).Named(term).Into(into);
    };
    // The row places the panel itself, so the layout must leave it alone. The top left pivot makes
    // it hang from the point it is given, and its height scale unfolds it downwards from there.
    return Row({.gap = Gap::Tiny},
        button("Promote", Tone::Green, &Qor_TopPlayers_LBUserDetail::PromoteBtnClick, row.PromoteBtn),
        button("Demote", Tone::Gold, &Qor_TopPlayers_LBUserDetail::DemoteBtnClick, row.DemoteBtn),
        button("Kick", Tone::Red, &Qor_TopPlayers_LBUserDetail::KickBtnClick, row.KickBtn))
        .Named("KickBlock")
        .Pivot(Place::TopLeft)
        .IgnoreLayout()
        .Hidden()
        .Into(row.KickBlockObject);
}

View PlayerRow() {
    View cell = View("PlayerRow").Height(200);
    // The components go on the outer cell, not on the card inside it: the list looks for the row
    // on the cell, and the row looks there for its profile controller.
    auto& ranks = cell.Add<RankRow>();
    auto& row = cell.Add<Qor_TopPlayers_LBUserDetail>();
    auto& theme = cell.Add<Qor_ThemeChanger>();
    // The order counts: the plain look is first, and the green one second, for the player's own
    // line.
    theme.theameDataList = {{.sprite = look::Card(), .fontColor = type::Body().color},
        {.sprite = look::Card(Tone::Green), .fontColor = ShadesOf(Tone::Green).ink}};
    ranks.theme = theme;
    // Must be the first to enter the list of parts under the panel, as the panel takes its left
    // edge from the first entry.
    View avatar = Avatar({}, look::Ring(Tone::Gold), 120).With<CanvasGroup>().Into(row.underPanel);
    // Found by name inside the avatar. If the avatar's parts are renamed, these lines read a null
    // reference.
    ranks.picture = avatar.GetNode().Find("Picture")->Get<Image>();
    ranks.frame = avatar.GetNode().Find("Frame")->Get<Image>();
    auto& profile = cell.Add<Qor_ProfilePictureController>();
    profile.AvtarImgSprite = ranks.picture;
    profile.FrameImg = ranks.frame;
    View gender = Icon("noto/male-sign", 50).Anchor(Place::BottomRight, {-4, 4}).Named("Gender");
    auto& sign = gender.Add<Qor_ThemeChanger>();
    sign.ImageComponent = gender.GetNode().Get<Image>();
    // The order is that of the indexes the row sets: 0 for male, 1 for the other.
    sign.theameDataList = {{.sprite = "noto/male-sign"}, {.sprite = "noto/female-sign"}};
    row.GenderObj = sign;
    // The crown and the gender sign are children of the avatar, so they fade with it when the
    // panel shows, without entries of their own.
    avatar.Append(
        Icon("noto/crown", 56).Anchor(Place::TopLeft, {6, -6}).Rotated(20).Named("Vip").Into(row.userblock.VipTag));
    avatar.Append(std::move(gender));
    // The name stands outside the fading group and stays readable while the panel is up. The
    // slogan and the role plate share one line of 330 by 48; they don't collide because a member's
    // slogan is emptied and the plate is hidden in the rankings.
    View about = Column({.gap = 0, .across = Align::Start},
        Label("", type::Body(), Place::Left)
            .Size(330, 58)
            .Into(ranks.name)
            .Into(theme.TextComponent)
            .Into(row.userblock.DisplayName),
        Column({.gap = 0, .across = Align::Start},
            View("Line").Size(330, 48).Children(
                Label("", type::Caption(), Place::Left).Stretch().Into(row.userblock.Slogan),
                Plate(look::Plate(Tone::Gold, 24))
                    .Size(220, 48)
                    .Pin(Place::Left)
                    .Children(Label("", type::Outlined(32, Tone::Gold)).Stretch({12, 0, 12, 0}))
                    .Named("Role")
                    .Hidden()
                    .Into(row.userblock.LeaderTag)),
            // From the start of its room, under the name, however wide the list.
            Row({.gap = Gap::Tiny, .along = Align::Start}, Icon({}, 44).Into(row.userblock.Team_icon),
                Label("", type::Caption(), Place::Left).Size(280, 44).Into(row.userblock.TeamName))
                .Named("Team")
                .Into(row.userblock.TeamBlock))
            .Named("Lines")
            .With<CanvasGroup>()
            .Into(row.underPanel))
                     .Flex();
    // The score pill stays visible beside the panel; only the helps fade.
    View numbers = Column({.gap = Gap::Tiny}, Pill("noto/star", 190).Into(ranks.score),
        Row({.gap = Gap::Tiny}, Icon("noto/red-heart", 44),
            Label("", type::Caption(), Place::Left).Size(120, 44).Into(row.HelpText))
            .Named("Helps")
            .With<CanvasGroup>()
            .Into(row.underPanel));
    // Needs the name label already bound, which building the column above has done.
    AddPlayerNameLook(*ranks.name);
    View view = Card().Stretch().Into(ranks.plate).Into(theme.ImageComponent);
    view.Children(Icon({}, 92).Into(ranks.medal).Children(Label("", type::Heading()).Stretch().Into(ranks.rank)),
        std::move(avatar), Row({.gap = Gap::Small}, std::move(about), std::move(numbers)).Named("Details").Flex());
    // This group is the one that stops the card's taps while the panel shows. The panel is added
    // beside the card, not inside it, or its own buttons would stop too.
    View card = Tappable(std::move(view), Call(row, &Qor_TopPlayers_LBUserDetail::OnClick)).With<CanvasGroup>();
    row.card = card.GetNode().Get<CanvasGroup>();
    return std::move(cell).Children(std::move(card), KickPanel(row));
}

View JoinRow() {
    View view = Card().Height(190).Named("JoinRow");
    auto& row = view.Add<Qor_JoinTeam_LBTeamDetail>();
    return std::move(view).Children(Icon({}, 130).Into(row.Team_badge),
        Column({.gap = Gap::Tiny, .across = Align::Start},
            Label("", type::Heading(46), Place::Left).Size(380, 62).Into(row.Team_name),
            Label("", type::Caption(), Place::Left).Size(380, 50).Into(row.Team_Desc),
            Row({.gap = Gap::Tiny, .along = Align::Start}, Icon("noto/busts-in-silhouette", 44),
                Label("", type::Caption(), Place::Left).Size(140, 44).Into(row.Members)))
            .Flex(),
        kit::Button("Join", {.size = {200, 110}, .onClick = Call(row, &Qor_JoinTeam_LBTeamDetail::JoinClick)})
            .Named("JoinTeamRow"));
}

View TeamRow() {
    // Collected in local references first, because the row component can only be added once the
    // view that holds these labels exists.
    Ref<Text> description, members;
    View view = kit::LeaderboardRow(
        "noto/trophy", View("About").Size(460, 92).Children(
                           Label("", type::Caption(), Place::Left).Size(460, 46).Pin(Place::Top).Into(description),
                           Row({.gap = Gap::Tiny}, Icon("noto/busts-in-silhouette", 40),
                               Label("", type::Caption(), Place::Left).Size(140, 44).Into(members))
                               .Pin(Place::BottomLeft)
                               .Named("Members")));
    // When filled, this component looks for a rank row on its own node, so it must be added to the
    // leaderboard row's view.
    auto& row = view.Add<Qor_TopTeam_LBTeamDetail>();
    row.Team_dec = description;
    row.Members = members;
    return kit::Tappable(std::move(view), Call(row, &Qor_TopTeam_LBTeamDetail::OnClick));
}

}  // namespace

// The cells are join rows, so whoever fills the list must look for the join row's component in
// them.
View TeamJoinList(const kit::LiveListOptions& options) {
    return kit::OnlineList(JoinRow, options);
}

View TeamRankList() {
    return kit::OnlineList(
        TeamRow, {.emptyText = "No team found. Try another name!", .emptyPicture = "noto/shield", .rowHeight = 200});
}

// Whoever fills this list must pass the member list's popup with each player. Otherwise the rows
// act as ranking lines, with no roles and no kick panel.
View MemberList() {
    return kit::OnlineList(
        PlayerRow, {.emptyText = "No members yet.", .emptyPicture = "noto/busts-in-silhouette", .rowHeight = 200});
}

View TopPlayerList(bool isLocal) {
    View view = kit::OnlineList(PlayerRow, {.emptyText = "No records yet. Be the first!", .rowHeight = 200})
                    .Named(isLocal ? "LocalPlayers" : "WorldPlayers");
    auto& list = view.Add<Qor_RecyclableScroller_LBUserDetails>();
    list.IsLocal = isLocal;
    // The live list is taken from the node that the online list made, the same one that now holds
    // the scroller.
    list.list = view.GetNode().Get<kit::LiveList>();
    return view;
}

View JoinableTeamList(Qor_RandomTeamFinder& random) {
    // The row height repeats the 190 that the join row gives itself; change both together.
    View view =
        TeamJoinList({.emptyText = "No teams yet. Found the first!", .emptyPicture = "noto/shield", .rowHeight = 190})
            .Named("JoinableTeams");
    auto& list = view.Add<Qor_RecyclableScroller_TeamDetails>();
    // Must go with join rows: this flag makes the scroller look for their component in each cell,
    // and the ranking rows don't have it.
    list.IsJoinedTeam = true;
    list.list = view.GetNode().Get<kit::LiveList>();
    list.RandomTeamFinder = random;
    return view;
}

View TopTeamList(bool isLocal) {
    View view = kit::OnlineList(
        TeamRow, {.emptyText = "No teams yet. Found the first!", .emptyPicture = "noto/shield", .rowHeight = 200})
                    .Named(isLocal ? "LocalTeams" : "WorldTeams");
    // The join flag stays false, which matches the ranking rows used here. With the default limit
    // of 24 the list holds up to 25 teams.
    auto& list = view.Add<Qor_RecyclableScroller_TeamDetails>();
    list.IsLocal = isLocal;
    list.list = view.GetNode().Get<kit::LiveList>();
    return view;
}

}  // namespace dm
