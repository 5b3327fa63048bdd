#pragma once

namespace dm {

class Node;

/// Joining teams on the home scene: the operations of the team chat's rows, and the rankings of players and teams.
void InstallJoin(Node& scene);

}  // namespace dm
