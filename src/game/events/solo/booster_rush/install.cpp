#include "game/events/solo/booster_rush/install.hpp"

#include "game/events/framework/starter.hpp"
#include "game/events/solo/booster_rush/booster_rush_layout.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallBoosterRushEvent(Node& lasting) {
    Qor_EventsStarterController::In(lasting).Install<Qor_BoosterRushEvent>("BoosterRush");
}

void InstallBoosterRush(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("BoosterRush");
    auto& panel = feature.Add<Qor_BoosterRushPanelHandler>();
    feature.Add(BoosterRushPanel(panel));
    home.AddSideButton(HomeFrame::Side::Left, BoosterRushButton(panel));
    AddWinFlourish(*home.playButtonSlot->Find("Play"), feature.Add<Qor_BoosterRushAnimationController>());

    auto& jump = feature.Add<Qor_LevelButttonAnimationPlayer>();
    jump.CanBlocker = true;
    home.AddStartStep(jump, StartOrder::LevelWin);
    auto& gain = feature.Add<Qor_BoosterRushPopupOpen>();
    gain.panel = panel;
    home.AddStartStep(gain, StartOrder::EventPopup);
}

}  // namespace dm
