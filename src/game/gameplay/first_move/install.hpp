#pragma once

namespace dm {

class Node;

/// The tutorial of the first level, for the play area that `scene` already holds.
void InstallFirstMoveTutorial(Node& scene);

}  // namespace dm
