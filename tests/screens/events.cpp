/*
 * Shows the events page, the calendar, the panels of the group events and the win popup with what
 * events add to it. Unlock sets the level and clears the saved groups; Race then builds a group of
 * a chosen age and score on the event's own controller. PartOf finds an event's views by the name
 * of their root object, so one helper serves both events.
 */
#include "driver/screens.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/group/board.hpp"
#include "game/events/framework/group/group_event.hpp"
#include "game/events/framework/group/info_popup.hpp"
#include "game/events/framework/group/side_panel.hpp"
#include "game/events/framework/page/calendar_panel.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/gameplay/level_enter/level_enter_button.hpp"
#include "game/gameplay/results/popup_win.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/kit/controls.hpp"

namespace dm::driver {
namespace {

// Marks both events as already opened once.
const Seed introduced([] {
    for (const char* event : {Qor_DBKeys::SpringSeasonEvent, Qor_DBKeys::BlastFeverEvent})
        EventStore::SetIsOpenOnce(event);
});

// Deleting the saved data of both groups means that no race is left over from before; Race makes a
// new one where a screen needs it.
void Unlock() {
    SPrefs::SetInt(Qor_DBKeys::Level, 16);
    for (const char* group : {Qor_DBKeys::SpringDataKey, Qor_DBKeys::BlastDataKey}) SPrefs::DeleteKey(group);
}

template <class T>
T& PartOf(const char* event) {
    // "Deze Dadi" leads to the object "Deze Dadi Screens". Neither lookup is checked, so the name
    // must match exactly and the object must hold a T.
    return *World::Get().Root().Find(std::string(event) + " Screens")->GetInChildren<T>();
}

/// Gives the player, under the name she gave herself, that score in a group formed some hours ago.
Qor_CommonEventPlayAreaPop& Race(const char* event, double hours, int score) {
    SPrefs::SetString(Qor_DBKeys::Login_UserName, "Marta");
    auto& board = PartOf<Qor_CommonEventPlayAreaPop>(event);
    Qor_CommonEventController& controller = *board.EventController;
    // Comes first, so that the start date and the score set below are not lost to the reset.
    controller.StartAfresh();
    // Moves the start into the past: 1 hour leaves the race young, while 200 hours put it more
    // than eight days back.
    controller.EventClass->StartDate = Qor_GameUtilities::Now().AddHours(-hours).ticks;
    controller.IsTodaysData = true;
    controller.SaveDataKey();
    // The score is written last, straight into the prefs, under the key that the controller's data
    // holds by then.
    SPrefs::SetInt(controller.data.EventScoreKey, score);
    return board;
}

void ShowWin() {
    Find<Qor_PopupWin>().ShowWinPopUp(12);
    Run(0.8f);
}

const Screen page(
    "events_page", Scene::Home, [] { Find<Qor_TabsHandler>().OpenTab(static_cast<int>(HomeTab::Events)); }, Unlock);
const Screen week("events_calendar_week", Scene::Home, [] { Find<Qor_EventCalenderUI>().ShowUI(); });
// Opens on the same calendar as the week screen, then switches to its second tab.
const Screen month("events_calendar_month", Scene::Home, [] {
    Find<Qor_EventCalenderUI>().ShowUI();
    Find<Qor_EventCalenderUI>().tabs->Select(1);
});

const Screen info(
    "rush_info", Scene::Home, [] { PartOf<Qor_CommonEventInfos>("Deze Dadi").OpenInfoPopup(true); }, Unlock);
const Screen over(
    "rush_over", Scene::Home, [] { PartOf<Qor_CommonEventInfos>("Zirev Uziz").OpenInfoPopup(false); }, Unlock);
const Screen board("rush_board", Scene::Home, [] { Race("Deze Dadi", 1, 0).OpenPlayAreaPopup(); }, Unlock);
const Screen claim("rush_claim", Scene::Home, [] { Race("Zirev Uziz", 200, 31).OpenPlayAreaPopup(); }, Unlock);
const Screen hint(
    "rush_hint", Scene::Home,
    [] {
        PartOf<Qor_BaseHintUIView>("Deze Dadi").OnPlayInAnimation();
        Run(1);
    },
    Unlock);

/// Three other known players, two of whom have passed the player's level.
const Screen winShare("level_win_share", Scene::Home, [] {
    // Each id is made from the level, as in Known5 or Known30, so the levels must differ or one
    // user would replace another.
    for (const int level : {5, 30, 40}) {
        auto user = std::make_shared<Qor_LBUserDetail>();
        user->ID = Format("Known{0}", level);
        user->reachLevel = level;
        Qor_AllUsers::Users[user->ID] = user;
    }
    // The button is refreshed after the users are in place, so that its text is worked out with
    // them.
    Find<Qor_MyLevelButton>().RefreshLevelText();
});

/// Makes Deze Dadi run on whatever day it is.
void UnlockInLevel() {
    Unlock();
    // Follows Unlock, which resets both groups; only the spring event gets a new last day.
    EventStore::SetEndWeekDay(Qor_DBKeys::SpringSeasonEvent, DayOfWeek::Sunday);
}

const Screen sideStart("rush_side_start", Scene::Level, ShowWin, UnlockInLevel);
const Screen sideRace(
    "rush_side_race", Scene::Level,
    [] {
        // The race with its score of 9 must stand before the win popup opens, or the popup would
        // come up without it. `sideStart` leaves this step out and shows the win with no race
        // begun.
        Race("Deze Dadi", 1, 9);
        ShowWin();
    },
    UnlockInLevel);

}  // namespace
}  // namespace dm::driver
