#pragma once

namespace dm {

class Node;

void InstallSpinWheel(Node& scene);

}  // namespace dm
