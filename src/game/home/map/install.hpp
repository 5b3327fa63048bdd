#pragma once

namespace dm {

class Node;

void InstallMap(Node& scene);

}  // namespace dm
