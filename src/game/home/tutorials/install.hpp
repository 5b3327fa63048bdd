#pragma once

namespace dm {

class Node;

/// Gives the tutorials their turn in the start sequence, and the events tab its "New". A feature adds its own
/// tutorial, before or after this, with `Qor_UITutorialController::In(scene).AddTutorial`.
void InstallHomeTutorials(Node& scene);

}  // namespace dm
