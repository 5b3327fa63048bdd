#pragma once

namespace dm {

class Node;

void InstallBasketRushEvent(Node& lasting);
/// Its schedule, button and screens in the home scene.
void InstallBasketRush(Node& scene);

}  // namespace dm
