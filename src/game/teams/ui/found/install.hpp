#pragma once

namespace dm {

class Node;

/// The create tab of the community page, and the popups that found and change a team and pick its badge.
void InstallFound(Node& scene);

}  // namespace dm
