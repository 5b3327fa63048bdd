#pragma once

namespace dm {

class Node;

void InstallBoosterRushEvent(Node& lasting);
/// Its button, panel and start steps, for a home scene that has its play button.
void InstallBoosterRush(Node& scene);
/// The level's props for the hats' boosters.
void InstallBoosterRushProps(Node& scene);

}  // namespace dm
