#pragma once

namespace dm {

class Node;

/// The event and its duel. `lasting` holds the event framework.
void InstallVuruDavura(Node& lasting);
/// Its schedule, card, home button, popups and tutorial; after the home tutorials.
void InstallVuruDavuraScreens(Node& scene);
/// The intro and the win screen's panel, after the level's screens.
void InstallVuruDavuraLevelPanels(Node& scene);

}  // namespace dm
