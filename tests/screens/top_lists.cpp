/*
 * Registers the player and the team leaderboard as list screens, each with a crowded and an empty
 * state. The crowded state stores the team documents and then signs Anna in among the players; the
 * action from `OpenBoard` walks from the home scene to the wanted board. Both screens share this
 * data and differ only in the board they open.
 */
#include "driver/screens.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "game/teams/ui/community/leaderboard_popup.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "screens/online.hpp"

namespace dm::driver {
namespace {

/// 60 players, Anna among them, in 30 teams of two, each with a badge, as founding asks: Anna's team is the last by
/// score.
void Crowded() {
    std::vector<online::Player> players = online::MadeUp(59);
    online::Player anna{.id = "me", .name = "Anna", .level = 30};
    for (int team = 0; team < 30; ++team) {
        const std::string id = "t" + std::to_string(team + 1);
        online::Player& first = players[2 * team];
        // The 59 made-up players fill 29 pairs and leave one over. At `team` 29, `first` is
        // players[58] and index 59 would be past the end, so Anna takes that seat.
        online::Player& second = team < 29 ? players[2 * team + 1] : anna;
        first.fields[Qor_LBUserDetail::TeamID_Path] = second.fields[Qor_LBUserDetail::TeamID_Path] = id;
        // Scores drop by 25 a team, from 900 for t1 to 175 for t30.
        Qor_FirebaseDocumentPaths::GetLBTeamData(id)->Set(
            {{Qor_TeamDetail::TeamID_Path, id}, {Qor_TeamDetail::TeamName_Path, "Team " + std::to_string(team + 1)},
                {Qor_TeamDetail::TeamDESC_Path, "Pies for everybody"}, {Qor_TeamDetail::Leader_Path, first.id},
                {Qor_TeamDetail::Member_Path, 2}, {Qor_TeamDetail::TeamIcon_Path, 1 + team % 12},
                {Qor_TeamDetail::TeamScore_Path, 900 - (25 * team)},
                {Qor_TeamDetail::TeamUserIDs_Path, first.id + "," + second.id}});
    }
    online::SignInAmong(players, anna);
}

Action OpenBoard(LeaderboardBoard board) {
    // Captured by value, since the action runs after this call has returned.
    return [board] {
        Qor_TabsHandler::instance->OpenTab(static_cast<int>(HomeTab::Community));
        Run(2);
        LeaderBoardNewPopupController& popup = *LeaderBoardNewPopupController::instance;
        popup.NewLeaderBoardClick();
        Run(1.5f);
        popup.Topbar1BtnClick(static_cast<int>(board));
        popup.Topbar2BtnClick(static_cast<int>(LeaderboardView::World));
        Run(1);
    };
}

const online::ListScreens players("top_players", Scene::Home,
    {.full = Crowded, .empty = [] { online::SignInAmong({}); }}, OpenBoard(LeaderboardBoard::Players));
const online::ListScreens teams("top_teams", Scene::Home, {.full = Crowded, .empty = [] { online::SignInAmong({}); }},
    OpenBoard(LeaderboardBoard::Teams));

}  // namespace
}  // namespace dm::driver
