#pragma once

namespace dm {

class Node;

/// The own-team tab of the community page, and the popups that take a player out of a team.
void InstallTeamPopup(Node& scene);

}  // namespace dm
