#pragma once

namespace dm {

class Node;

/// The scene controller with its loading logos. `parent` lasts for the whole run.
void InstallSceneController(Node& parent);
void InstallInitialScene(Node& scene);
void InstallLoadingScreen(Node& scene);

}  // namespace dm
