/*
 * Defines the screens of the basket rush, the builder mission and the booster rush. Store helpers
 * write an event's progress to the preferences, and the actions then open popups on the home scene
 * or failure panels in a level. A seed puts the basket and booster events in their completed
 * state, and screens that need another state write over it with their own preparation.
 */
#include "base/clock.hpp"
#include "driver/screens.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/week.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/solo/basket_rush/basket_rush_button.hpp"
#include "game/events/solo/basket_rush/basket_rush_event.hpp"
#include "game/events/solo/booster_rush/booster_rush_panel.hpp"
#include "game/events/solo/builder_mission/bonus_step.hpp"
#include "game/events/solo/builder_mission/mission_popup.hpp"
#include "game/events/solo/weekly_menu/weekly_menu.hpp"
#include "game/gameplay/level_settings/level_settings.hpp"
#include "game/gameplay/results/out_of_move_popup.hpp"

namespace dm::driver {
namespace {

/// Rovaza Zize, joined this week.
void StoreBaskets(int baskets, int openedChests) {
    // A new record is built on each call, so a later call replaces the stored baskets and chests
    // and adds nothing to them. With two opened chests, the keys for chests 0 and 1 are stored.
    const DateTime now = Qor_GameUtilities::Now();
    Qor_BasketRushEventPlayerData record{
        .participationCount = 1, .currentEventProgress = baskets, .lastEventParticipatedDay = now.ToString()};
    for (int chest = 0; chest < openedChests; ++chest)
        record.eventRewardCollectionKeys.push_back(Qor_BasketRushData::GetSantaFortuneRewardKeyFor(chest));
    SPrefs::SetString(Qor_BasketRushData::Prefs_Key, ToJson(record));
    // The end is the Friday of the current week, so the event is still running on a Monday but
    // already over on a Saturday.
    const DateTime end = Qor_DateTimeExtensions::StartOfWeek(now, DayOfWeek::Monday).AddDays(4);
    SPrefs::SetString(Qor_BasketRushEvent::EndDateKey, std::to_string(end.ticks));
}

void HalfwayThroughBaskets() {
    StoreBaskets(82, 2);
}

void ReachLevel30() {
    SPrefs::SetInt(Qor_DBKeys::Level, 30);
    Qor_BoosterRushEvent::SetLevel(2);
}

/// Thursday, the first day of Vedade Vuriduz.
void MissionWeek() {
    // Below the Balloon Race, which also runs on Thursdays.
    SPrefs::SetInt(Qor_DBKeys::Level, 22);
    // Three days on from a Monday.
    Clock::Get().Advance(TimeSpan::FromDays(3));
    // Without the date of the last visit there is no welcome-back chest.
    SPrefs::DeleteKey(Qor_DBKeys::WelcomeRewardCollectDate);
    // Nor a new Weekly Menu day, which would come first.
    const Qor_WeeklyMenuPlayerDataPrefs seen{
        .participationCount = 1, .lastEventParticipatedDay = Qor_GameUtilities::Now().ToString()};
    // Written after the clock has moved, so that the record carries Thursday's date. Before the
    // move it would name the wrong day.
    SPrefs::SetString("WeeklyEvent" + NameOf(Qor_EventsNames::Qor_MovesThursday) + "Data", ToJson(seen));
}

void OpenMission() {
    auto& popup = Find<Qor_GranyMissionPopUp>();
    // The mission has to begin before progress is added, and the view is shown last so that it
    // opens with both in place.
    popup.m_granyMissionData.BeginMission(2);
    Qor_BuilderMission::AddProgress(18);
    popup.ShowView();
}

void OpenHintOf(const char* feature) {
    // `feature` must name a node under "LevelScene", as the results are used unchecked. The hint
    // screens are registered for the home scene, so that node has to exist there too.
    World::Get().Root().Find("LevelScene")->Find(feature)->GetInChildren<Qor_BaseHintUIView>()->OnPlayInAnimation();
    Run(3);
}

// With every chest open and the finest hat on, a win brings up nothing.
const Seed quiet([] {
    StoreBaskets(270, 5);
    Qor_BoosterRushEvent::SetLevel(Qor_BoosterRushEvent::TopStep);
});

const Screen baskets(
    "basket_rush", Scene::Home, [] { Find<Qor_BasketRushEventUIView>().ShowAndCheckForRewardAnimation(); },
    HalfwayThroughBaskets);
const Screen join(
    "basket_rush_join", Scene::Home, [] { Find<Qor_BasketRushEventUnlockUIView>().ShowView(); }, HalfwayThroughBaskets);
const Screen end(
    "basket_rush_end", Scene::Home, [] { Find<Qor_BasketRushEventEndPanel>().ShowView({2, 5}); },
    HalfwayThroughBaskets);
// Has no preparation of its own, so it does not set any basket progress.
const Screen basketHint("basket_rush_hint", Scene::Home, [] { OpenHintOf("BasketRush"); });

const Screen mission("builder_mission", Scene::Home, OpenMission, MissionWeek);
const Screen bonus(
    "builder_mission_bonus", Scene::Home, [] { Find<Qor_BuilderMissionPopupManager>().OpenGrannyMissionPanel(); },
    MissionWeek);
const Screen missionHint("builder_mission_hint", Scene::Home, [] { OpenHintOf("BuilderMission"); });

const Screen hats(
    "booster_rush", Scene::Home, [] { Find<Qor_BoosterRushPanelHandler>().OpenNoAnimation(); }, ReachLevel30);
const Screen loss(
    "booster_rush_loss", Scene::Level,
    [] {
        Qor_EventsStarterController::instance->CheckForTodayEvents();
        Find<Qor_UISettings>().detector->SetActive(true);
    },
    ReachLevel30);
const Screen giveUp(
    "booster_rush_give_up", Scene::Level,
    [] {
        // Today's events are checked first, then the failure popup is shown, and only then is its
        // close button pressed, since giving up starts from the open popup.
        Qor_EventsStarterController::instance->CheckForTodayEvents();
        Qor_OutOfMovePopUp::Instance->ShowForFailure(PlayareaFailPopupType::Heart);
        Qor_OutOfMovePopUp::Instance->TryToCloseClicked();
    },
    ReachLevel30);

}  // namespace
}  // namespace dm::driver
