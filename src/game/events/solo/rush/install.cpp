/*
 * Installs two group events, each described by a RushEvent and tied to a score counter type. In
 * the home scene InstallAtHome gives each a feature node with its controller, start check,
 * schedule timer, start popups and points flight, and links them to one another. In a level
 * InstallRushSidePanels builds only the controller and screens of active events, and hangs a side
 * panel on the win screen.
 */
#include "game/events/solo/rush/install.hpp"

#include "engine/assets/data.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/events/framework/group/board.hpp"
#include "game/events/framework/group/group_event.hpp"
#include "game/events/framework/group/group_layout.hpp"
#include "game/events/framework/group/start_check.hpp"
#include "game/events/framework/install.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/start_popup_step.hpp"
#include "game/events/solo/rush/points_fly_in.hpp"
#include "game/events/solo/rush/points_fly_in_layout.hpp"
#include "game/events/solo/rush/score_counters.hpp"
#include "game/gameplay/results/popup_win.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {
namespace {

using StartCheck = Qor_CommonEventStartCheck;

// The asset names the GroupEventData that both installs load; the look's title also names the
// feature node.
struct RushEvent {
    const char* asset;
    EventLook look;
};

RushEvent DezeDadi() {
    return {"events/deze_dadi",
        {"Deze Dadi", "Collect Springs and get amazing rewards!", "events/spring", kit::Tone::Teal}};
}

RushEvent ZirevUziz() {
    return {"events/zirev_uziz",
        {"Zirev Uziz", "Win levels in a row to outscore your rivals!", "noto/crystal-ball", kit::Tone::Purple}};
}

void JoinStartPopups(Qor_CheckForAnyEventStartPopup& step, StartCheck& check) {
    // Does not test the board itself, and relies on hasGroup having passed. The board is looked up
    // when the popup step asks, not at install.
    const Action openBoard = [&] { check.board->OpenPlayAreaPopup(); };
    const auto hasGroup = [&] { return check.board && check.ActiveEventClass->HasDataKey(); };
    step.introductions.push_back(
        {[&] { return check.board && check.IsEventReadyToStart(); }, Call(check, &StartCheck::UnlockedBtnClick)});
    // This list and the next differ only in IsEventAvailable, so a group's board falls under one
    // of them at a time.
    step.finishedBoards.push_back({[=, &check] { return hasGroup() && !check.IsEventAvailable(); }, openBoard});
    step.runningBoards.push_back({[=, &check] { return hasGroup() && check.IsEventAvailable(); }, openBoard});
}

/// Asking also drops a mark that is left from an earlier interval.
template <class Counter>
void CheckOpenedOnce() {
    if (!EventStore::IsEventUnlockedAndActive(Counter::EventKey) || Qor_InternetConnection::IsInternetOff() ||
        !Qor_GameUtilities::IsLoggedIn())
        return;
    // The store is asked first, so it is asked for either counter, though only one of them logs.
    // Swapping the two operands would skip the asking, and its clearing of old marks, for the
    // other.
    if (!EventStore::CheckIsOpenOnce(Counter::EventKey) && std::is_same_v<Counter, Qor_BallRushScoreCollect>)
        Qor_DebugFile::DebugMsgWithColor("AddEventInAutoOpen:: SpringSeasonEvent", "yellow");
}

template <class Counter>
void InstallAtHome(Node& scene, const RushEvent& event, bool blocksInput) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature(event.look.title);
    auto& controller = feature.Add<Qor_CommonEventController>(LoadData<GroupEventData>(event.asset));
    auto& check = feature.Add<StartCheck>();

    auto& timer = InstallSchedule(scene, Counter::EventKey, event.look,
        {.onTap = Call(check, &StartCheck::UnlockedBtnClick),
            .onHomeTap = Call(check, &StartCheck::CheckForPanelOpen)});
    timer.eventTargetMonobehaviour = feature.Add<StoredEventConditions>(Counter::EventKey);
    timer.OnEventInitializeCallBack.Add(check, &StartCheck::StartThisEvent);
    timer.OnEventInitializeCallBack.Add(check, [] { CheckOpenedOnce<Counter>(); });
    timer.OnEventFinishedCallBack.Add(check, [&check] { check.Invoke(2, [&check] { check.SetRankOnLevelScreen(); }); });
    timer.UnlockedButton->Add(GroupEventBadges(check));

    // Check and controller refer to each other, and the check also needs the timer; these links
    // are set before the check joins the start popups.
    check.timeScript = timer;
    check.ActiveEventClass = controller;
    controller.commonEventStartCheck = check;
    // Screens are built only when this is called. The look is copied because the event passed in
    // is a temporary that is gone by then, while controller and timer are held by reference and
    // must outlive the check.
    check.resource = [&controller, &timer, look = event.look] { return GroupEventScreens(controller, look, timer); };
    // The scene must already contain the popup step, as the result of the search is used untested.
    JoinStartPopups(*scene.GetInChildren<Qor_CheckForAnyEventStartPopup>(), check);

    // The counter object serves only to pick the type; the flight binds to that type's static
    // score.
    auto& flyIn = feature.Add<RushPointsFlyIn>(Counter());
    flyIn.CanBlocker = blocksInput;
    flyIn.targetRectTransform = timer.UnlockedButton;
    feature.Add(FlyInLayout(flyIn, event.look.icon));
    home.AddStartStep(flyIn, StartOrder::EventProgress);
}

}  // namespace

void InstallRushEvents(Node& scene) {
    InstallAtHome<Qor_MagicRushScoreCollect>(scene, ZirevUziz(), false);
    InstallAtHome<Qor_BallRushScoreCollect>(scene, DezeDadi(), true);
}

// The panel waits for the win screen, since the boards leave it no room. The calendar keeps the two events apart.
void InstallRushSidePanels(Node& scene) {
    Node& winScreen = scene.GetInChildren<Qor_PopupWin>()->Detector->instance->GetNode();
    for (const RushEvent& event : {ZirevUziz(), DezeDadi()}) {
        const auto data = LoadData<GroupEventData>(event.asset);
        // The data is loaded first because it holds the key to ask for. An inactive event adds
        // nothing to the scene.
        if (!EventStore::IsEventUnlockedAndActive(data.EventNameKey)) continue;
        Node& feature = scene.Add(View(event.look.title));
        // The controller is added while the arguments are evaluated, so it exists before the
        // screens that use it. No timer is passed here, as a level installs no schedule.
        Node& screens = feature.Add(GroupEventScreens(feature.Add<Qor_CommonEventController>(data), event.look, {}));
        winScreen.Add(GroupEventSidePanel(*screens.Get<Qor_CommonEventPlayAreaPop>(), event.look));
    }
}

}  // namespace dm
