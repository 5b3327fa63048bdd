#pragma once

namespace dm {

class Node;

void InstallSeasonPass(Node& scene);

}  // namespace dm
