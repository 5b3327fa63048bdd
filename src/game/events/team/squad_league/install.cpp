/*
 * Assembles the Squad League in the home scene: its data, schedule, screens and home button go
 * onto one feature node and are wired to each other. The schedule puts its questions to the
 * conditions component, the home button leads through the start check to the board, and the
 * schedule's events switch score counting and the rank badge. When the player leaves the team, a
 * hook closes the screens and drops the loaded league.
 */
#include "game/events/team/squad_league/install.hpp"

#include "engine/assets/data.hpp"
#include "game/events/framework/install.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/team/squad_league/board.hpp"
#include "game/events/team/squad_league/league_hooks.hpp"
#include "game/events/team/squad_league/squad_league.hpp"
#include "game/events/team/squad_league/squad_league_layout.hpp"
#include "game/teams/data/hooks.hpp"
#include "game/teams/ui/join/find_team.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {
namespace {

/// A player who leaves the team leaves its league too.
void CloseScreens() {
    if (const auto board = Qor_SquadLeague_PlayAreaPopupController::instance) {
        board->IsPopupActive = false;
        board->HideMenu();
    }
    if (const auto info = Qor_SquadLeague_InfoPopupController::instance) info->HideMenu();
    if (const auto hint = Qor_SquadLeague_HintPopup::instance) hint->HideMenu();
    // Drops the snapshot in memory alone. The stored one stays under its key, but it names the old
    // team, so a later load rejects it once the player's team id differs.
    if (const auto league = Qor_SquadLeagueManager::Instance) league->teamTournamentUsersClass.reset();
}

}  // namespace

void InstallSquadLeague(Node& scene) {
    using namespace squad_league;
    Node& feature = HomeFrame::In(scene).AddFeature("SquadLeague");
    auto& league = feature.Add<Qor_SquadLeagueManager>(LoadData<Qor_SquadLeagueData>("events/squad_league"));
    auto& check = feature.Add<Qor_SquadLeagueStartCheck>();
    auto& conditions = feature.Add<Qor_SquadLeagueConditions>();
    auto& board = feature.Add<Qor_SquadLeague_PlayAreaPopupController>();
    auto& info = feature.Add<Qor_SquadLeague_InfoPopupController>();
    auto& hint = feature.Add<Qor_SquadLeague_HintPopup>();
    info.RandomTeamFinder = feature.Add<Qor_RandomTeamFinder>();

    auto& timer = InstallSchedule(scene, Qor_SquadLeagueManager::EventKey, Look());
    timer.eventTargetMonobehaviour = conditions;
    timer.UnlockButtonClickEvent = Call(check, &Qor_SquadLeagueStartCheck::UnlockedBtnClick);
    // SquadLeagueTimer hands out the schedule kept here, so before this assignment SquadLeagueRuns
    // answers false.
    check.timeScript = timer;
    // Levels count from the moment that the schedule has judged the league.
    timer.OnEventInitializeCallBack.Add(
        league, [] { TeamTournamentScoreCollect::IsEventActiveAndUnlocked = SquadLeagueRuns(); });

    feature.Add(Board(board, feature));
    timer.UnlockedButton->Add(RankBadge(board));
    // The badge depends on whether the league runs, so it is judged anew at the finish as well as
    // at the start.
    for (Event<>* judged : {&timer.OnEventInitializeCallBack, &timer.OnEventFinishedCallBack})
        judged->Add(board, [&board] { board.ShowRankBadge(); });
    feature.Add(InfoPopup(info));
    hint.popOpenCloseAnim = feature.GetInChildren<Qor_BaseHintUIView>();
    online_hooks::teamLeft.Add(feature, CloseScreens);
}

}  // namespace dm
