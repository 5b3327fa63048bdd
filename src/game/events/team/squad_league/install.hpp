#pragma once

namespace dm {

class Node;

/// The league's schedule, card, home button, board, info and hint popups.
void InstallSquadLeague(Node& scene);

}  // namespace dm
