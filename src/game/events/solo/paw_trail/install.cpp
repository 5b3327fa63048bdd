/*
 * Installs the event in two stages: its lasting state with the steps loaded from data, then its
 * views in the home scene.
 */
#include "game/events/solo/paw_trail/install.hpp"

#include <vector>

#include "engine/assets/data.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/solo/paw_trail/paw_trail.hpp"
#include "game/events/solo/paw_trail/paw_trail_layout.hpp"
#include "game/events/solo/paw_trail/paw_trail_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallPawTrailEvent(Node& lasting) {
    Qor_EventsStarterController::In(lasting).Install<Qor_PawTrailFeastEvent>(
        "PawTrailFeast", LoadData<std::vector<CollectionStepInfo>>("events/paw_trail"));
}

void InstallPawTrail(Node& scene) {
    // The event is dereferenced at once, so InstallPawTrailEvent must have run before.
    auto& event = *Qor_EventsStarterController::instance->GetEvent<Qor_PawTrailFeastEvent>();
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("PawTrail");
    auto& controller = feature.Add<Qor_PawTrailFeastController>(event);
    // Added before the layout, so the home bar's entry in the controller's bars precedes the
    // panel's.
    home.Page(HomeTab::Home).Add(PawTrailBar(controller));
    PawTrailLayout(controller, event, feature);
    home.AddStartStep(controller, StartOrder::EventProgress);
}

}  // namespace dm
