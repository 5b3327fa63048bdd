#pragma once

namespace dm {

class Node;

/// The inbox: its service and its panel, which the top bar's menu and the Events page open.
void InstallInbox(Node& scene);

}  // namespace dm
