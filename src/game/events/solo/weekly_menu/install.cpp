/*
 * Puts the weekly menu in place in two steps: the lasting node gets an event for each configured
 * day and the counters that feed them, and the home scene gets one panel that the schedule, popup,
 * token and side button all lead to.
 */
#include "game/events/solo/weekly_menu/install.hpp"

#include "game/events/framework/install.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/solo/weekly_menu/weekly_menu.hpp"
#include "game/events/solo/weekly_menu/weekly_menu_layout.hpp"
#include "game/events/solo/weekly_menu/weekly_menu_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {
namespace {

using Panel = Qor_WeeklyMenuUIPanel;

}  // namespace

void InstallWeeklyMenuDays(Node& lasting) {
    auto& starter = Qor_EventsStarterController::In(lasting);
    for (const Qor_WeeklyMenuData& day : WeeklyMenuDays())
        starter.Install<Qor_BaseWeeklyMenu>(NameOf(day.eventsNames), day);
    starter.GetNode().Add<WeeklyMenuCounters>();
}

void InstallWeeklyMenu(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("WeeklyMenu");
    // Added before the views, because the builders of the popup, token and button write their
    // nodes into its fields, and its refresh reads them.
    Panel& panel = feature.Add<Panel>();
    auto& schedule = InstallSchedule(scene, "WeeklyMenuEvent", WeeklyMenuLook(), {.homeButton = false});
    schedule.isNetRequire = false;
    schedule.UnlockButtonClickEvent = Call(panel, &Panel::ShowWeeklyEventUIPanel);
    feature.Add(WeeklyMenuPopup(panel));
    feature.Add(WeeklyMenuToken(panel));
    home.AddSideButton(HomeFrame::Side::Left, WeeklyMenuButton(panel));
    home.AddStartStep(panel, StartOrder::EventProgress);
}

}  // namespace dm
