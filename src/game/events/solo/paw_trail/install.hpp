#pragma once

namespace dm {

class Node;

void InstallPawTrailEvent(Node& lasting);
/// Its bar and its panel, in the home scene.
void InstallPawTrail(Node& scene);

}  // namespace dm
