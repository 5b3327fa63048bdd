#pragma once

namespace dm {

class Node;

/// In the home scene.
void InstallBalloonRace(Node& scene);

}  // namespace dm
