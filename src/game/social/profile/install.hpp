#pragma once

namespace dm {

class Node;

/// Has the top bar of that home scene show the player's own avatar, and open the player's profile when tapped.
void InstallOwnAvatar(Node& home);

}  // namespace dm
