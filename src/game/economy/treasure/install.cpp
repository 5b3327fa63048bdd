/*
 * Assembles the treasure event in a scene: it installs the schedule, adds the controller with its
 * loaded data, then builds the popup and side button, which bind their nodes into that controller.
 */
#include "game/economy/treasure/install.hpp"

#include "engine/assets/data.hpp"
#include "game/economy/treasure/treasure_layout.hpp"
#include "game/economy/treasure/treasure_panel.hpp"
#include "game/events/framework/install.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {
namespace {

using Controller = Qor_InfinityTreasureController;

}  // namespace

void InstallInfinityTreasure(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    auto& schedule = InstallSchedule(scene, "EndlessTreasureEvent", InfinityTreasureLook(), {.homeButton = false});
    schedule.isNetRequire = false;
    Node& feature = home.AddFeature("InfinityTreasure");
    auto& controller = feature.Add<Controller>(LoadData<TreasureData>("economy/treasure"));
    // The controller's Start reads the unlock level from this schedule, so the link must be set
    // before then.
    controller.weekTimer = schedule;
    feature.Add(InfinityTreasurePopup(controller));
    home.AddSideButton(HomeFrame::Side::Left, InfinityTreasureButton(controller));
}

}  // namespace dm
