#pragma once

namespace dm {

class Node;

/// Rari Ziva, in the home scene.
void InstallStarRush(Node& scene);

}  // namespace dm
