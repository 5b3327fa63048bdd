/*
 * Builds the Squad League's screens: the board popup with its team and member lists, the rank
 * badge and the info popup. The builders take a controller by reference, bind its refs with Into
 * while the view tree is made and tie clicks to its methods with Call. So the controller can use
 * those refs only once its builder has run. Data comes in later, row by row: a team row is filled
 * by the board's ShowTeam, a member row by SetData on the component that the row carries. No
 * score, place or share is worked out here.
 */
#include "game/events/team/squad_league/squad_league_layout.hpp"

#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/events/framework/views/date_texts.hpp"
#include "game/events/framework/views/how_to_play.hpp"
#include "game/events/team/common/member_list.hpp"
#include "game/events/team/squad_league/board.hpp"
#include "game/events/team/squad_league/league_hooks.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/ui/join/join_layout.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"

namespace dm::squad_league {
namespace {

using namespace kit;
using Controller = Qor_SquadLeague_PlayAreaPopupController;

constexpr auto Title = "Squad League", Trophy = "noto/trophy";
constexpr Tone Palette = Tone::Blue;
// The size of the block that both lists fill. FullHeight also goes to TeamMembers as an argument,
// so the two uses must stay equal.
constexpr float ListWidth = 920, FullHeight = 1041.5f;

/// A reward's picture with its amount beside it, which belongs to the picture and hides with it.
View RewardAmount(Ref<Image>& picture, Ref<Text>& amount) {
    // The offsets make the two parts touch: the 64 wide picture at -58 spans -90 to -26, and the
    // 110 wide amount, 87 from the picture's middle, spans -26 to 84, all within the 180.
    return View("Reward Amount")
        .Size(180, 64)
        .Children(Icon({}, 64).At(-58, 0).Into(picture).Children(
            Label("", type::Outlined(40, Tone::Gold)).Size(110, 56).At(87, 0).Into(amount)));
}

View TeamRow() {
    View row = LeaderboardRow(Trophy);
    auto& details = row.Add<Qor_SquadLeague_TeamDetails>();
    details.row = row.GetNode().Get<RankRow>();
    // Only the reward takes the tap, not the whole row as in MemberRow. RewardParent is bound to
    // the tappable view, so picture, amount and tap area go together.
    return row.Children(Tappable(RewardAmount(details.RewardAmountImg, details.RewardAmountText).Named("Team Reward"),
        Call(details, &Qor_SquadLeague_TeamDetails::RewardImgClick))
            .Into(details.RewardParent));
}

/// The member's share, before the score.
Qor_SquadLeague_LBUserDetails& AddShare(Node& row) {
    auto& added = row.Add<Qor_SquadLeague_LBUserDetails>();
    // The new view is appended first, so ChildCount already includes it. In a row that had 4
    // children it is now the fifth, and index 5 - 2 = 3 puts it just ahead of the former last one.
    row.Add(RewardAmount(added.RewardAmountImg, added.RewardAmountText).Named("Share").Into(added.RewardParent))
        .SetSiblingIndex(row.ChildCount() - 2);
    return added;
}

/// A member's row, whose tap opens the member's card.
View MemberRow() {
    View row = PlayerRankRow();
    // Must come before the move below, which gives the row away. The component belongs to the
    // node, so the reference still serves for the click.
    Qor_SquadLeague_LBUserDetails& details = AddShare(row.GetNode());
    return Tappable(std::move(row), Call(details, &Qor_SquadLeague_LBUserDetails::AboutClick));
}

/// Gives a member's row, the player's copy below the list too, the member's share.
void ShowShare(Node& row, const TeamMemberList::Entry& entry) {
    Ref<Qor_SquadLeague_LBUserDetails> details = row.Get<Qor_SquadLeague_LBUserDetails>();
    // Rows that MemberRow built already have the component; one built elsewhere gets it at its
    // first showing. The check keeps a row that is shown again from gaining a second share.
    if (!details) details = AddShare(row);
    details->SetData(entry.user);
}

View Header(Controller& board) {
    board.TrophyWithRank = Trophy;
    // The place is drawn over the trophy. The timer and "Finished" are both built visible, so
    // showing the one that fits is left to the controller.
    return Row({.gap = Gap::Medium},
        View("Trophy").Size(150, 150).Children(Icon(Trophy, 150).Into(board.TrophyImg),
            Label("", type::Outlined(64)).Size(100, 80).At(0, 20).Into(board.TeamRankText)),
        Column({.gap = Gap::Tiny}, Label("Your team's place", type::Strong(Palette), Place::Left).Size(420, 60),
            TimerPill().Width(340).Into(board.TimerTextAr).Into(board.TimerText),
            Label("Finished", type::Strong(Tone::Red), Place::Left).Size(340, 60).Into(board.FinishedText)),
        Column({.gap = 0}, Icon({}, 96).Into(board.RewardImg),
            Label("", type::Outlined(48, Tone::Gold)).Size(180, 60).Into(board.RewardAmountText)));
}

View Lists(Controller& board) {
    // The row callback keeps a reference to the board, so the controller must outlive the list.
    View teams = RankedList(board.teamRows, TeamRow, [&board](Node& row, int place) { board.ShowTeam(row, place); },
        {.stripTerm = "Teams below 5 points win nothing"})
                     .Stretch()
                     .Into(board.TeamList);
    // Works only after the statement above, whose Into sets TeamList.
    board.TeamScrollView = board.TeamList->rows->GetNode().Get<ScrollView>();
    // Both blocks stretch over the same area, so one at a time should be visible; the members
    // start hidden, which matches "Tournament" as the first tab.
    View lists =
        View("Lists")
            .Size(ListWidth, FullHeight)
            .Into(board.innerBlock)
            .Children(View("Teams Block").Stretch().Into(board.TeamsBlock).Children(std::move(teams)),
                View("Members Block")
                    .Stretch()
                    .Hidden()
                    .Into(board.MembersBlock)
                    .Children(
                        TeamMembers("Members below 5 points get no share", FullHeight).Stretch().Into(board.UserList)));
    // UserList is bound while the view above is built, so its template and decorator can't be set
    // any earlier.
    board.UserList->rowTemplate = MemberRow;
    board.UserList->decorate = [](Node& row, const TeamMemberList::Entry& entry, int) { ShowShare(row, entry); };
    board.MemberScrollView = board.UserList->scroll;
    return lists;
}

class Qor_TeamTournamentDatesParser : public Qor_EventDateParser {
public:
    // EventDates is handed this class as a type, not an object, so the schedule has to be fixed in
    // a constructor without arguments.
    Qor_TeamTournamentDatesParser() : Qor_EventDateParser(ScheduleDates(SquadLeagueTimer)) {}
};

}  // namespace

EventLook Look() {
    return {Title, "Win levels with your team and top the league!", Trophy, Palette};
}

// The 5 points, 5 members and 30 in these texts, and the 5 in the list notes, are literals that
// equal the defaults of Qor_SquadLeagueData. Tuning loaded with other values doesn't change them,
// so edit both together.
View Board(Controller& board, Node& feature) {
    View help = HowToPlayButton(feature, Palette,
        {{"noto/trophy", "Every level you win adds a point to your team."},
            {"noto/busts-in-silhouette", "Teams of 5 or more play against each other."},
            {"noto/wrapped-gift", "When the league ends, every member with 5 points shares the team's reward."}});
    // C++ doesn't fix the order in which these arguments are built, so Header, Tabs and Lists must
    // not read refs that another of them binds.
    return Popup(Title, {.onClose = Call(board, &Controller::ClosePopup), .tone = Palette, .width = 1000},
        std::move(help), Header(board), Tabs({"Tournament", "My Team"}).Into(board.tabs), Lists(board),
        Column({.gap = Gap::Tiny},
            Label("Your share is the team's reward divided by 30", type::Body(36)).Size(900, 56).Into(board.rewardTab),
            kit::Button("Claim", {.onClick = Call(board, &Controller::ClaimButtonClick)})
                .Into(board.ClaimButton)
                .Into(board.ClaimText))
            .Into(board.ButtomButtonParent),
        Row({}, TesterButtons({{"+1000", Call(board, &Controller::TestAdd10Score)}}).Into(board.AddScoreTestBtn),
            TesterButtons({{"Finish", Call(board, &Controller::TestFinishedEvent)}}).Into(board.ClearDtaTestBtn)))
        .Into(board.detector);
}

// Starts hidden and without text; both refs point into the same badge, one to show it and one to
// write the place.
View RankBadge(Controller& board) {
    return View("Rank").Stretch().Children(Badge("", Palette).Hidden().Into(board.rankBadge).Into(board.RankBadgeText));
}

// Holds the texts for a running and for a finished league at once, and hides neither, so the
// controller has to choose between StartText and EndText.
View InfoPopup(Qor_SquadLeague_InfoPopupController& info) {
    using Info = Qor_SquadLeague_InfoPopupController;
    // Its close button only closes it; its continue leads on.
    return Popup(Title, {.onClose = Call(info, &Info::ClosePopup), .tone = Palette, .picture = Trophy},
        Label("Win levels with your team and climb the league! Every member with 5 points shares the team's reward.")
            .Size(860, 170)
            .Into(info.StartText),
        Label("This league is over. A new one starts soon!").Size(860, 120).Into(info.EndText),
        TimerPill().Width(340).Into(info.timerText), EventDates<Qor_TeamTournamentDatesParser>(),
        kit::Button("Play", {.onClick = Call(info, &Info::ContinueClick, false)})
            .Named("League Play")
            .Into(info.ContinueButton)
            .Into(info.ButtonText),
        RandomTeamButton(Call(info, &Info::RandomButtonClick)).Into(info.RandomButton))
        .Into(info.detector);
}

}  // namespace dm::squad_league
