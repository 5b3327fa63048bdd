/*
 * Registers the screens of a timed duel, from its card and start popup to the result, the claim
 * and the panels around a level. The duel's state lives in the preferences: `DuelToday` sets the
 * level and name, and `DuelUnderWay` writes a record, its end time and the player's score. Screens
 * of a running or finished duel differ mainly in the minutes and levels they pass.
 */
#include "driver/screens.hpp"
#include "engine/animation/animator.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/prefs.hpp"
#include "game/events/team/vuru_davura/duel.hpp"
#include "game/events/team/vuru_davura/duel_popup.hpp"
#include "game/events/team/vuru_davura/level_panels.hpp"
#include "game/events/team/vuru_davura/result_popup.hpp"
#include "game/gameplay/results/popup_win.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"

namespace dm::driver {
namespace {

using Duel = Qor_MeowBattleController;
using Popup = Qor_MeowBattle_PlayerAreaPopup;

/// A day of the duel, at its level.
void DuelToday() {
    SPrefs::SetInt(Qor_DBKeys::Level, 55);
    SPrefs::SetString(Qor_DBKeys::Login_UserName, "Anna");
}

/// A duel that began `minutesAgo`, against an opponent who scores every 150 seconds, in which the player has won
/// `levels`.
void DuelUnderWay(double minutesAgo, int levels) {
    // Counting back from now places the duel's end: 12 minutes ago leaves 18 to play, while 31
    // puts the end one minute in the past.
    const DateTime start = Qor_GameUtilities::Now().AddMinutes(-minutesAgo);
    const ZivevozorEdoruUsersClass record{.StartDate = start.ticks,
        .End30MinTime = start.AddMinutes(30).ticks,
        .TotalMinutes = 30,
        .CurrentUser = {.UserID = Duel::PlayerId, .DisplayName = "Anna"},
        .OpponentUser = {.UserID = "318204577", .DisplayName = "Mirela", .Avtar = 3, .Frame = 1, .LevelTime = 150}};
    SPrefs::SetString(Duel::DataKey, ToJson(record));
    // The same end as in the record, kept under a key of its own; the two must agree.
    SPrefs::SetString(Duel::TimerKey, std::to_string(record.End30MinTime));
    SPrefs::SetInt(Duel::ScoreKey, levels);
    // A controller that is already alive is told to update, as the preferences changed beneath it.
    // With no instance yet, the stored values are all there is to do.
    if (const auto duel = Duel::instance; duel && duel->HasDataKey()) duel->UpdateScore();
}

Action Opened(double minutesAgo, int levels, float seconds = 1) {
    // The duel is written when the action runs, not when the screen is registered, so its minutes
    // count from the moment of the look.
    return [=] {
        DuelUnderWay(minutesAgo, levels);
        Find<Popup>().OpenPlayerAreaPopup();
        Run(seconds);
    };
}

// Its card on the Events page counts the day of duels down, past the half second that the card takes to follow it.
const Screen card(
    "vuru_davura_card", Scene::Home,
    [] {
        Find<Qor_TabsHandler>().OpenTab(static_cast<int>(HomeTab::Events));
        Run(1);
    },
    DuelToday);
const Screen start("vuru_davura_start", Scene::Home, [] { Find<Popup>().OpenPlayerAreaPopup(); }, DuelToday);
const Screen paid(
    "vuru_davura_paid", Scene::Home,
    [] {
        // The one difference from the start screen: a first start is on record before the popup
        // opens.
        SPrefs::SetString(Duel::FirstStartKey, std::to_string(Qor_GameUtilities::Now().ticks));
        Find<Popup>().OpenPlayerAreaPopup();
    },
    DuelToday);
const Screen search(
    "vuru_davura_search", Scene::Home,
    [] {
        Find<Popup>().OpenPlayerAreaPopup();
        Find<Popup>().PlayBtnClick();
        Run(1);
    },
    DuelToday);
// At 150 seconds a level, the opponent has 4 levels after 12 minutes (720 / 150 = 4.8), so 6 puts
// the player ahead.
const Screen running("vuru_davura_running", Scene::Home, Opened(12, 6), DuelToday);
// A full 30 minutes gives the opponent 1800 / 150 = 12 levels: 13 beats that by one, and 3 below
// falls short.
const Screen won("vuru_davura_won", Scene::Home, Opened(31, 13), DuelToday);
const Screen lost("vuru_davura_lost", Scene::Home, Opened(31, 3), DuelToday);
const Screen claim(
    "vuru_davura_claim", Scene::Home,
    [] {
        // The trailing call runs the won duel's action at once, so that the result is up before
        // Continue is pressed.
        Opened(31, 13)();
        Find<Qor_MeowBattle_WinPopup>().OnButtonClick_Continue();
        Run(2.5f);
    },
    DuelToday);
const Screen intro(
    "vuru_davura_intro", Scene::Level,
    [] {
        Qor_MeowBattleController::instance->ActivateZivevozorEdoru(false);
        auto& intro = Find<Qor_MeowBattle_GamePlayStartPanel>();
        intro.OpenPopUp({});
        Run(1.6f);
        // Held once both sides have arrived, so that a later look still finds it.
        intro.animator->speed = 0;
    },
    [] {
        DuelToday();
        // Ten minutes give the opponent 600 / 150 = 4 levels, so the sides are level.
        DuelUnderWay(10, 4);
    });
const Screen side(
    "vuru_davura_side", Scene::Level,
    [] {
        Find<Qor_PopupWin>().ShowWinPopUp(12);
        Run(1);
    },
    [] {
        DuelToday();
        DuelUnderWay(10, 4);
    });

}  // namespace
}  // namespace dm::driver
