/*
 * Describes how the Rari Ziva event looks: its home badge, the popup before the start and the
 * board with its rows. The builders store the nodes that change in the popup's fields through
 * Into, and the popup's own code fills them later. Rows and the strip are handed over as
 * functions, because the table is rebuilt from them on each refresh. The popup's timeScript must
 * be set before either popup is built, since their timer labels go into it.
 */
#include "game/events/solo/star_rush/star_rush_layout.hpp"

#include "game/core/game_utilities.hpp"
#include "game/events/framework/event_look.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/views/how_to_play.hpp"
#include "game/events/solo/star_rush/star_league.hpp"
#include "game/events/solo/star_rush/star_rush_panel.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/rewards/prize_button.hpp"

namespace dm {
namespace {

using kit::Tone;
using Popup = Qor_StarRushPlayAreaPopup;

constexpr auto Title = "Rari Ziva", Star = "noto/glowing-star";
constexpr Tone Palette = Tone::Purple;

/// What only a signed-in player has: the pass's golden name and frame, and a team.
void ShowAccount(kit::RankRow& row, const UserRecord& account) {
    row.name->SetPlain(account->DisplayName);
    if (account->IsPurchasedCookPass) {
        // The golden style takes over the size the row's name already has, so the line keeps its
        // height.
        row.name->SetStyle(TeamModule().GoldenNameMaterial.Sized(row.name->Style().size));
        row.frame->sprite = TeamModule().GoldenFrame;
    }
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(account->TeamID);
    // A player without a team keeps the golden name and frame set above; only the team line is
    // left out.
    if (!team) return;
    row.name->GetNode().Add(kit::Row({.gap = kit::Gap::Tiny}, kit::Icon(TeamModule().TeamIconList[team->TeamIcon], 36),
        kit::Label("", kit::type::Caption(), Place::Left).Flex().Set<Text>([&](Text& text) {
            // The name stays on one line, and a long one may shrink as far as LeastTextSize.
            text.SetPlain(team->TeamName);
            text.SetWrapping(false);
            text.SetLeastSize(kit::LeastTextSize);
        }))
            .Named("Team")
            .Height(44)
            .At(0, -44)
            .StretchX());
}

// Bots and the player share this row. Only the player, when signed in with the account loaded,
// gets the account's name, frame and team on top of what the league stored.
View RowView(const KeyLeagueUser& user, bool isPlayer) {
    View view = kit::LeaderboardRow("noto/star").With<HitArea>();
    auto& row = *view.GetNode().Get<kit::RankRow>();
    row.Show(user.Rank, user.DisplayName, user.Stars(), isPlayer);
    if (isPlayer && user.DisplayName.empty()) row.name->SetTerm("You");
    row.picture->sprite = TeamModule().AvtarSpritePicList[user.Avtar];
    row.frame->sprite = TeamModule().AvtarFrameList[user.Frame];
    // Stays empty for bots and for a player who is not signed in; AboutClick opens no profile for
    // an empty record.
    UserRecord account;
    if (isPlayer && Qor_GameUtilities::IsLoggedIn() && Qor_CurrentUser::IsCurrentUserLoaded())
        ShowAccount(row, account = Qor_CurrentUser::User());
    // The record is captured by value, as the tap comes long after this function has ended.
    view.Add<Button>().onClick.Add(view.GetNode(), [account] { Popup::AboutClick(account); });

    const auto& tiers = KeyLeagueUsersClass::RewardTiers();
    // Places count from 1 and tiers from 0, so place 3 shows tiers[2]. A place beyond the last
    // tier gets no prize button.
    if (user.Rank <= std::ssize(tiers)) {
        // The index counts the children of the leaderboard row, so it has to change along with
        // that row's layout.
        view.GetNode().Add(PrizeButton(ChestOfPlace(user.Rank), tiers[user.Rank - 1], 96)).SetSiblingIndex(3);
    }
    return view;
}

// Stands above the rows that have too few stars. The number comes from the constant that also
// decides the claim, so text and rule cannot drift apart.
View Strip() {
    return kit::Plate(kit::look::DarkPill())
        .Height(70)
        .Children(kit::Label("", kit::type::Light(36)).Stretch().Set<Text>([](Text& text) {
            text.SetTerm("Collect {0} stars to earn a reward", {KeyLeagueUsersClass::MinUserScoreForReward});
        }));
}

}  // namespace

EventLook StarRushLook() {
    return {Title, "Win stars and top the league.", Star, Palette};
}

// Starts empty; SetRankOnLevelScreen writes the place, or a dash while there is none.
View StarRushRankBadge(Popup& popup) {
    return kit::Badge("", Palette).Into(popup.OnLevelScreenRankText);
}

View StarRushInfoPopup(Popup& popup) {
    // Closing this popup does the same as its button, so in play mode it starts the league as
    // well.
    const Action start = Call(popup, &Popup::StartButtonClick);
    return kit::Popup(Title, {.onClose = start, .tone = Palette, .picture = Star},
        kit::TimerPill().Width(340).Into(popup.timeScript->TimerTextAr), kit::Label("").Into(popup.infoText),
        kit::Label("", kit::type::Heading()).Into(popup.RankText),
        kit::Button("Start", {.onClick = start}).Into(popup.buttonText))
        .Into(popup.infoDetector);
}

View StarRushBoard(Popup& popup, Node& feature) {
    popup.rowTemplate = RowView;
    popup.NotGetingRewardStrip = Strip;
    // The close button and Claim share one action, so a reward that is due is paid whichever way
    // the player leaves.
    const Action close = Call(popup, &Popup::ClosePopup);
    return kit::Popup(Title, {.onClose = close, .tone = Palette, .width = 1000},
        HowToPlayButton(feature, Palette,
            {{"noto/star", "Every level you win earns a star."},
                {"noto/1st-place-medal", "Climb above the other chefs."},
                {"chest/gold", "The first ten places win a chest when the time is up."}}),
        kit::TimerPill().Width(340).Into(popup.timeScript->TimerTextAr),
        kit::Label("Previous event record!").Into(popup.topQuote),
        kit::Scroller(kit::Column({.gap = kit::Gap::Tiny}).Into(popup.rows)).Height(860),
        kit::Row({.gap = kit::Gap::Small}, kit::Label("", kit::type::Heading()).Into(popup.YourRankText),
            kit::Tappable(kit::Icon("chest/gold", 90).Named("Your Prize").Into(popup.rewardParent),
                Call(popup, &Popup::ShowReward))),
        kit::Button("Claim", {.onClick = close}).Into(popup.ClaimButton),
        TesterButtons({{"+2", Call(popup, &Popup::TestAddScore, 2)}, {"-2", Call(popup, &Popup::TestAddScore, -2)},
            {"Finish", Call(popup, &Popup::TestFinishedEvent)}}))
        .Into(popup.detector);
}

}  // namespace dm
