#pragma once

namespace dm {

class Node;

/// Once a run: ties the data layer to the sign-in and the shared screens.
void InstallOnlineData();
/// Has the top bar of that home scene show the player's own avatar.
void InstallOwnAvatar(Node& home);

}  // namespace dm
