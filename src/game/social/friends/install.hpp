#pragma once

namespace dm {

class Node;

/// The friends service, which lasts for the whole run and follows the player's sign-ins.
void InstallFriends(Node& lasting);

}  // namespace dm
