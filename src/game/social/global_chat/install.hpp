#pragma once

namespace dm {

class Node;

/// The global chat service, which lasts for the whole run and follows the player's sign-ins.
void InstallGlobalChat(Node& lasting);
/// Its panel, on the community page's World tab; after the page.
void InstallGlobalChatPanel(Node& scene);

}  // namespace dm
