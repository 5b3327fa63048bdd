#pragma once

namespace dm {

class Node;

/// `parent` lasts for the whole run.
void InstallAreaDownloads(Node& parent);
/// After the level list.
void InstallAreaList(Node& scene);

}  // namespace dm
