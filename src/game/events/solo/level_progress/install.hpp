#pragma once

namespace dm {

class Node;

/// The badges that rise from a find, and the warnings in the two dialogs that leave a level. After the level itself.
void InstallLevelEventProgress(Node& scene);

}  // namespace dm
