#pragma once

namespace dm {

class Node;

void InstallSecretBox(Node& scene);

}  // namespace dm
