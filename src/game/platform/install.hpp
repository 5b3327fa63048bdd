#pragma once

namespace dm {

class Node;

/// What lasts for the whole run: notifications, shortcuts, downloads, and the checks on the device and the store.
void InstallPlatform(Node& lasting);
/// At every pass through the first scene, since a deletion of the player's data comes back through it.
void InstallLanguage(Node& scene);
/// The settings, and the panels behind them.
void InstallPlatformScreens(Node& scene);

}  // namespace dm
