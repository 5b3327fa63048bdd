#pragma once

namespace dm {

class Node;

void InstallInfinityTreasure(Node& scene);

}  // namespace dm
