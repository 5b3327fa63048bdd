/*
 * Builds the event on the lasting node, then the home scene's controller, start check, timer and
 * screens around it. The event must be installed before the scene's part, which reads its quest
 * data without a test.
 */
#include "game/events/team/team_quest/install.hpp"

#include "engine/assets/data.hpp"
#include "game/core/db_keys.hpp"
#include "game/events/framework/event_look.hpp"
#include "game/events/framework/install.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/team/team_quest/controller.hpp"
#include "game/events/team/team_quest/team_quest.hpp"
#include "game/events/team/team_quest/team_quest_layout.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallTeamQuestEvent(Node& lasting) {
    auto& starter = Qor_EventsStarterController::In(lasting);
    starter.AllMyOnlineEventsGameObject.emplace_back(
        starter.Install<Qor_SquadMissionEvent>("TeamQuest", LoadData<Qor_SquadMissionData>("events/team_quest")));
}

void InstallTeamQuest(Node& scene) {
    using Check = Qor_SquadMissionEventStartCheck;
    Node& feature = HomeFrame::In(scene).AddFeature("TeamQuest");
    auto& controller = feature.Add<Qor_SquadMissionController>();
    auto& check = feature.Add<Check>();
    // The check opens popups through the controller, and the controller asks the check for the
    // required team size, so each needs the other.
    check.controller = controller;
    controller.startCheck = check;
    auto& timer = InstallSchedule(
        scene, Qor_DBKeys::Qor_SquadMissionEvent, TeamQuestLook(), {.onTap = Call(check, &Check::UnlockedBtnClick)});
    // Set before the callbacks are added, because StartThisEvent uses the timer untested.
    check.timeScript = timer;
    timer.eventTargetMonobehaviour = check;
    // The schedule starts the event once it has judged it.
    timer.OnEventInitializeCallBack.Add(check, &Check::StartThisEvent);
    // A finished round goes the same way, as rewards may still wait and keep the button up.
    timer.OnEventFinishedCallBack.Add(check, &Check::StartThisEvent);
    if (timer.UnlockedButton) timer.UnlockedButton->Add(TeamQuestHomeGoals(check));
    feature.Add(TeamQuestScreens(controller, Qor_SquadMissionEvent::Get()->teamQuestData, timer));
}

}  // namespace dm
