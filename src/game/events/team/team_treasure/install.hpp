#pragma once

namespace dm {

class Node;

/// Varev Avizerir's schedule, home button, card and screens, in the home scene.
void InstallTeamTreasure(Node& scene);

}  // namespace dm
