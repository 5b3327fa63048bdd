#pragma once

namespace dm {

class Node;

/// What lasts for the whole run: the toast and the back key. For the first scene.
void InstallSharedUi(Node& parent);

}  // namespace dm
