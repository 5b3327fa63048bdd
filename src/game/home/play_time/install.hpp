#pragma once

namespace dm {

class Node;

/// `parent` lasts for the whole run.
void InstallPlayTimeClocks(Node& parent);
void InstallPlayTimePanel(Node& scene);

}  // namespace dm
