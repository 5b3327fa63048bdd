#pragma once

namespace dm {

class Node;

/// Rovad Uviredo, which lasts for the whole run.
void InstallTeamQuestEvent(Node& lasting);
/// Its schedule, home button, card and screens, in the home scene.
void InstallTeamQuest(Node& scene);

}  // namespace dm
