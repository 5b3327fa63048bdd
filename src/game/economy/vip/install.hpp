#pragma once

namespace dm {

class Node;

void InstallVipPass(Node& scene);

}  // namespace dm
