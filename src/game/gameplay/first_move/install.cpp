/*
 * Adds the tutorial to the scene's controller and ties it to the play area. The play area and
 * overlay are found before `FirstMoveLayout` gets the tutorial, and `onTutorialsRequested` then
 * makes the controller check for one to play.
 */
#include "game/gameplay/first_move/install.hpp"

#include "game/gameplay/first_move/first_move_tutorial.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/ui/tutorial/spotlight.hpp"

namespace dm {

void InstallFirstMoveTutorial(Node& scene) {
    auto& controller = Qor_UITutorialController::In(scene);
    auto& tutorial = controller.AddTutorial<Qor_UITutorial_PlayAreaFirstMove>();
    tutorial.gameplay = scene.GetInChildren<Playarea>();
    tutorial.backgroundSpotlightOverlay = controller.GetNode().GetInChildren<Qor_SpotlightOverlay>();
    controller.GetNode().Add(FirstMoveLayout(tutorial));
    tutorial.gameplay->onTutorialsRequested.Add(controller, [&controller] { controller.CheckForAnyUITutorial(); });
}

}  // namespace dm
