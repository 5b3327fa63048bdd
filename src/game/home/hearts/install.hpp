#pragma once

namespace dm {

class Node;

void InstallHearts(Node& scene);

}  // namespace dm
