#pragma once

namespace dm {

class Node;

/// Counts the event's items during levels.
void InstallBuilderMissionCounter(Node& lasting);
/// Its schedules, button and screens in the home scene.
void InstallBuilderMission(Node& scene);

}  // namespace dm
