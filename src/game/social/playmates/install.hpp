#pragma once

namespace dm {

class Node;

/// The playmates, their requests, their private chats and the team's invitations, on the home page.
void InstallPlaymates(Node& scene);

}  // namespace dm
