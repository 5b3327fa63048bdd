#pragma once

namespace dm {

class Node;

/// The no-internet popup and the notices about the saved game. `parent` lasts for the whole run.
void InstallNotices(Node& parent);
/// The update and low-memory panels.
void InstallUtilityPanels(Node& scene);

}  // namespace dm
