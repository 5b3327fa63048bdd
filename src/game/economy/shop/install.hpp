#pragma once

namespace dm {

class Node;

/// Lasts for the whole run, for the scenes that have no shop.
void InstallFallbackShop(Node& lasting);
/// In the home scene and in a level.
void InstallShop(Node& scene);
/// In the home scene.
void InstallShopButton(Node& scene);
/// In a level: sells a booster that has run out.
void InstallBoosterOffer(Node& scene);

}  // namespace dm
