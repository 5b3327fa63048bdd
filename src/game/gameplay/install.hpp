#pragma once

#include <memory>

namespace dm {

class Node;
struct Qor_SpotDifferenceLevelAsset;

/// The level's camera, which opens on the boards from close up and widens until they show whole.
void InstallLevelCamera(Node& scene);
/// The selected level, with its HUD and all the screens that open over it. The scene needs a camera.
void InstallLevel(Node& scene);
/// The same for a level that is given.
void InstallLevel(Node& scene, std::shared_ptr<const Qor_SpotDifferenceLevelAsset> level);
/// The play button, the mode buttons and the win streak, along the bottom of the home page.
void InstallLevelEntry(Node& scene);

}  // namespace dm
