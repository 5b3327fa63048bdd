#pragma once

namespace dm {

class Node;

void InstallFreeCoins(Node& scene);

}  // namespace dm
