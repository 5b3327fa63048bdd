#pragma once

namespace dm {

class Node;

void InstallPiggyBank(Node& scene);

}  // namespace dm
