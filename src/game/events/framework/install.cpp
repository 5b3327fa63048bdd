/*
 * Installs the nodes that events share, and then one schedule for an event at a time.
 * InstallEventsPage has to run before InstallSchedule in the same scene, because the latter looks
 * up the timer container, the calendar and the page that it adds. InstallSchedule ties one timer
 * to its feature node, calendar entry, card and optional home button, so that they all work from
 * the same schedule.
 */
#include "game/events/framework/install.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/events/framework/data_manager.hpp"
#include "game/events/framework/level_play_info.hpp"
#include "game/events/framework/page/events_page.hpp"
#include "game/events/framework/page/layouts.hpp"
#include "game/events/framework/persistent_ui.hpp"
#include "game/events/framework/schedule/calendar.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/start_popup_step.hpp"
#include "game/events/framework/starter.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallEventFramework(Node& lasting) {
    lasting.Add(
        View("Events").With<Qor_EventsDataManager>().With<Qor_LevelPlayInfoData>().With<Qor_EventsStarterController>());
}

void InstallEventCanvas(Node& parent) {
    View view("EventCanvas");
    view.Add<Qor_EventPersistantUI>().uiCanvas = view.Add<Canvas>();
    parent.Add(view.With<Qor_EventSortingLayerChanger>());
}

void InstallEventLayer(Node& scene, SortingLayer layer) {
    scene.Add(
        View("EventLayer").With<Qor_EventPersistantUICameraAssigner>(layer).With<Qor_EventSortingOrderChangeInvoker>());
}

void InstallEventsPage(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("EventCalendar");
    feature.Add<Qor_TimerInstanceContainer>();
    home.AddStartStep(feature.Add<Qor_CheckForAnyEventStartPopup>(), StartOrder::EventPopup);
    // Kept by reference because both layouts below need it: the panel writes its nodes into the
    // calendar's fields, and the page binds a shortcut to its ShowUI.
    auto& calendar = feature.Add<Qor_EventCalenderUI>();
    feature.Add(CalendarLayout(calendar));
    home.TabIcon(HomeTab::Events).Add(EventsTabBadge());
    home.Page(HomeTab::Events).Add(EventsPageLayout(calendar));
}

Qor_WeekMonthlyEventTimer& InstallSchedule(
    Node& scene, const std::string& eventKey, const EventLook& look, const ScheduleOptions& options) {
    HomeFrame& home = HomeFrame::In(scene);
    const auto& entry = CalendarOf(eventKey);
    auto& timer = home.AddFeature(eventKey).Add<Qor_WeekMonthlyEventTimer>(eventKey, entry);
    timer.title = look.title;
    timer.CurrentMonthType = entry.CurrentMonthType();
    // Filed under the event's key, so a second schedule with the same key would take the place of
    // the first here.
    scene.GetInChildren<Qor_TimerInstanceContainer>()->Timers[eventKey] = timer;
    // The entry holds its own look and schedule, so the calendar can draw the event without going
    // through the timer.
    scene.GetInChildren<Qor_EventCalenderUI>()->entries.push_back({look, entry});

    // Taps fall back in steps: `onHomeTap`, then `onTap`, then the schedule's own handler. With
    // only `onTap` set, card and button do the same; with only `cardTap` set, the home button
    // still uses the schedule's handler.
    const Action onTap = options.onTap ? options.onTap : Call(timer, &Qor_WeekMonthlyEventTimer::UnlockedBtnClick);
    Node& card =
        Qor_EventsMainTabUI::In(scene).eventCards->Add(EventCard(timer, look, options.cardTap ? Action() : onTap));
    // `cardTap` needs the finished card, so the card is made with an empty action and gets its
    // listener afterwards. It must carry a Button even then.
    if (options.cardTap) {
        auto& button = *card.Get<Button>();
        button.onClick.Add(button, options.cardTap(card));
    }
    // Runs whenever the schedule reports its setup. If several events are running, the one set up
    // last ends on top.
    timer.OnEventInitializeCallBack.Add(card, [&timer, &card] {
        if (timer.IsEventActiveAndUnlocked()) card.SetAsFirstSibling();
    });
    const Action onHomeTap = options.onHomeTap ? options.onHomeTap : onTap;
    if (options.homeButton) home.AddSideButton(HomeFrame::Side::Right, EventHomeButton(timer, look, onHomeTap));
    return timer;
}

}  // namespace dm
