#pragma once

namespace dm {

class Node;

/// The event itself. `lasting` holds the event framework.
void InstallPawAdventure(Node& lasting);
void InstallPawAdventureScreens(Node& scene);

}  // namespace dm
