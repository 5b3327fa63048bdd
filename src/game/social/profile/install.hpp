#pragma once

namespace dm {

class Node;

/// Has the top bar of that home scene show the player's own avatar, and open the player's profile when tapped.
void InstallOwnAvatar(Node& home);
/// Puts the profile popup, the profile editor and the sign-out question in that home scene.
void InstallProfile(Node& home);

}  // namespace dm
