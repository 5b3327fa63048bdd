/*
 * Builds the spin wheel feature on the home scene: a manager with the wheel data, a view on top of
 * it, and the screen, chances view, side button and events shortcut around that view.
 */
#include "game/home/spin_wheel/install.hpp"

#include "engine/assets/data.hpp"
#include "game/home/events_shortcut.hpp"
#include "game/home/spin_wheel/spin_wheel_layout.hpp"
#include "game/home/spin_wheel/spin_wheel_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallSpinWheel(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("SpinWheel");
    // The manager is made first, as the view's constructor argument.
    auto& view = feature.Add<Qor_SpinWheelView>(
        feature.Add<Qor_SpinWheelManager>(LoadData<Qor_SpinWheelDataSO>("home/spin_wheel")));
    feature.Add(SpinWheelScreen(view));
    feature.Add(SpinWheelChances(view));
    home.AddSideButton(HomeFrame::Side::Left, SpinWheelButton(view));
    AddEventsShortcut(
        scene, EventsTab::luckySpinWheel, "Spin", "noto/ferris-wheel", Call(view, &Qor_SpinWheelView::ShowMenu));
}

}  // namespace dm
