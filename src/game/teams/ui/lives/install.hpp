#pragma once

namespace dm {

class Node;

/// The lives inbox and the free-lives inbox, which the lives popup opens.
void InstallLivesInbox(Node& scene);

}  // namespace dm
