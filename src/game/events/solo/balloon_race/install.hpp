#pragma once

namespace dm {

class Node;

/// In the home scene.
void InstallBalloonRace(Node& scene);
/// On the win screen of a level.
void InstallBalloonRaceSidePanel(Node& scene);

}  // namespace dm
