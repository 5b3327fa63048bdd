/*
 * Spreads the result of a level to the stored counters, the event scores, the analytics and the
 * listeners. A win lengthens the streak and clears the count of tries; a loss does the reverse.
 * Giving up runs the loss bookkeeping first, then tells the listeners, and loads the home scene
 * last. Boosters and finds during play come in through NotifyPlayareaEvent(), which counts some of
 * them for the level's report and passes all of them on.
 */
#include "game/gameplay/results/in_game_events_handler.hpp"

#include "game/backend/analytics/firebase_event.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/events/framework/data_manager.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/solo/balloon_race/balloon_race.hpp"
#include "game/events/solo/rush/score_counters.hpp"
#include "game/events/team/squad_league/squad_league.hpp"
#include "game/events/team/team_treasure/team_treasure_data.hpp"
#include "game/events/team/vuru_davura/duel.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/hooks.hpp"

namespace dm::Qor_InGameEventsHandler {
namespace {

int Increase(const char* key) {
    const int value = Qor_MyDB::GetIntData(key) + 1;
    Qor_MyDB::SETDATA(key, value);
    return value;
}

void ExtendWinStreak() {
    // Stores the new streak before comparing. With a current streak of 4 and a best of 4, both
    // become 5; with a best of 9, the best stays.
    const int streak = Increase(Qor_DBKeys::CurrentWinStreak);
    if (streak > Qor_MyDB::GetIntData(Qor_DBKeys::HighestWinStreak))
        Qor_MyDB::SETDATA(Qor_DBKeys::HighestWinStreak, streak);
}

}  // namespace

void Qor_SquadMission::IncreaseScore(EventGoalTarget eventGoalTarget) const {
    Qor_EventsStarterController::RaiseOnGameEventTargetRaise(eventGoalTarget, 1);
}

const Qor_SquadMission& TeamQuest() {
    static const Qor_SquadMission reporter;
    return reporter;
}

void NotifyPlayareaEvent(Qor_InGameEventGoal goal) {
    // Each comparison adds 1 or 0, so a goal that matches none of the three leaves the counters
    // alone and still reaches the listeners.
    usage.hints += goal == Qor_InGameEventGoal::Hint;
    usage.timeFreezes += goal == Qor_InGameEventGoal::TimeFreeze;
    usage.magicWands += goal == Qor_InGameEventGoal::MagicWand;
    goalReached(goal);
}

void GameWonCallback() {
    if (Qor_MyDB::IsSeasonPassOnGoing) Qor_MyDB::IsSeasonPassKeyCollectedFromLevel = true;
    Qor_GameDelegates::RaiseOnLevelWin();
    Qor_EventsDataManager::RaiseOnLevelWinEventCallback();
    ExtendWinStreak();
    Qor_BallRushScoreCollect::CollectIncreasedScore();
    Qor_MagicRushScoreCollect::CollectIncreasedScore();
    CarRaceUsersClass::CountWin();

    // Read before the reset on the next line; the other way round, every win would count as a
    // first try.
    wonOnFirstTry(Qor_MyDB::GetIntData(Qor_DBKeys::TotalTryToCompleteLevel) == 0);
    Qor_MyDB::SETDATA(Qor_DBKeys::TotalTryToCompleteLevel, 0);
    Increase(Qor_DBKeys::SeasonPassCollectedKeyCount);
    if (const auto analytics = Qor_FirebaseEvent::instance) analytics->LogFirebaseLevelUp();

    Qor_StarRushScoreCollect::IncreaseScore(1);
    Qor_BallRushScoreCollect::IncreaseScore();
    Qor_MagicRushScoreCollect::IncreaseScore(1);
    TeamTresureScoreCollect::IncreaseScore(1);
    Qor_MeowBattleScoreCollect::IncreaseScore(1);
    TeamTournamentScoreCollect::IncreaseScore(1);

    Attempt("Error in GameCompleteManager : ", [] { Qor_UserManager::UpdatedUserIfRequire(true); });
    // Set before onLevelWinCounted is raised, so its listeners already find the win marked.
    Qor_SceneController::instance->isWonLastLevel = true;
    Qor_GameDelegates::onLevelWinCounted();
}

void GameLossCallback() {
    // Drops what the lost level had gathered. The highest streak is left as it was; only the
    // current one returns to 0 below.
    boosterHarvest = santaFortune = 0;
    Qor_BallRushScoreCollect::ResetCollectedScore();
    Qor_MagicRushScoreCollect::ResetCollectedScore();
    Increase(Qor_DBKeys::TotalTryToCompleteLevel);
    Qor_MyDB::SETDATA(Qor_DBKeys::CurrentWinStreak, 0);
}

void GiveUpLevel() {
    GameLossCallback();
    Qor_GameDelegates::RaiseOnLevelLose();
    Qor_EventsDataManager::RaiseOnLevelLoseEventCallback();
    ui_hooks::interstitialWanted();
    Qor_SceneController::Load(MyScenes::LevelScene);
}

}  // namespace dm::Qor_InGameEventsHandler
