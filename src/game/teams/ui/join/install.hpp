#pragma once

namespace dm {

class Node;

/// Joining teams on the home scene: the operations of the team chat's rows.
void InstallJoin(Node& scene);

}  // namespace dm
