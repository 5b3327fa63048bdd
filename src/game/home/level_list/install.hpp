#pragma once

namespace dm {

class Node;

void InstallLevelList(Node& scene);

}  // namespace dm
