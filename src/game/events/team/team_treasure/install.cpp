/*
 * Builds the event's feature node in the home frame, holding the check and both popups, and a
 * schedule timer for the event's key. Timer and check then point at each other, so a tap on the
 * home button and the timer's callbacks both end in the check.
 */
#include "game/events/team/team_treasure/install.hpp"

#include "engine/assets/data.hpp"
#include "game/core/db_keys.hpp"
#include "game/events/framework/event_look.hpp"
#include "game/events/framework/install.hpp"
#include "game/events/team/team_treasure/start_check.hpp"
#include "game/events/team/team_treasure/team_treasure.hpp"
#include "game/events/team/team_treasure/team_treasure_layout.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallTeamTreasure(Node& scene) {
    using Check = Qor_SquadTreasureEventStartCheck;
    Node& feature = HomeFrame::In(scene).AddFeature("TeamTreasure");
    auto& check = feature.Add<Check>();
    auto& popup = feature.Add<Qor_SquadTreasureMainPopUp>(LoadData<Qor_SquadTreasureData>("events/team_treasure"));
    auto& info = feature.Add<Qor_SquadTreasure_InfoPopup>();
    auto& timer = InstallSchedule(
        scene, Qor_DBKeys::TeamTreasureEvent, TeamTreasureLook(), {.onTap = Call(check, &Check::UnlockedBtnClick)});
    check.timeScript = timer;
    timer.eventTargetMonobehaviour = check;
    // The schedule starts the event once it has judged it, which arms the stars.
    timer.OnEventInitializeCallBack.Add(check, &Check::StartThisEvent);
    // The same handler serves the end of a round: it reads the timer's state anew, so the home
    // button then stays only while a claim waits.
    timer.OnEventFinishedCallBack.Add(check, &Check::StartThisEvent);
    feature.Add(TeamTreasureScreens(check, popup, info, timer));
}

}  // namespace dm
