/*
 * Puts the play-time feature into the node tree in two parts: the clocks that count, and the
 * popup, side button and events shortcut that show the count. The panel reads the timer through
 * its static instance, so the clocks have to be installed first.
 */
#include "game/home/play_time/install.hpp"

#include "engine/assets/data.hpp"
#include "game/home/events_shortcut.hpp"
#include "game/home/play_time/play_time.hpp"
#include "game/home/play_time/play_time_layout.hpp"
#include "game/home/play_time/play_time_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallPlayTimeClocks(Node& parent) {
    parent.Add(View("PlayTime")
            .With<Qor_PlayTimeRewardTimer>(LoadData<std::vector<TargetAndReward>>("home/play_time"))
            .With<Qor_GameTimeRecord>());
}

void InstallPlayTimePanel(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("PlayTimeRewards");
    // The panel comes first because both layouts store references to their parts in it.
    auto& panel = feature.Add<Qor_PlayTimeRewardController>();
    feature.Add(PlayTimePopup(panel));
    home.AddSideButton(HomeFrame::Side::Right, PlayTimeButton(panel));
    AddEventsShortcut(scene, EventsTab::playtimeReward, "Playtime", "noto/alarm-clock",
        Call(panel, &Qor_PlayTimeRewardController::OpenPanel));
}

}  // namespace dm
