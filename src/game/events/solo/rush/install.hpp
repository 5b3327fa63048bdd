#pragma once

namespace dm {

class Node;

/// Deze Dadi and Zirev Uziz, in the home scene and in a level.
void InstallRushEvents(Node& scene);
void InstallRushSidePanels(Node& scene);

}  // namespace dm
