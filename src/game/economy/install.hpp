#pragma once

namespace dm {

class Node;

/// The way from a tap on a price to the goods. It lasts for the whole run.
void InstallPurchasing(Node& lasting);
/// Lasts too, for the scenes that have no shop.
void InstallFallbackShop(Node& lasting);
/// In the home scene and in a level.
void InstallShop(Node& scene);
/// In a level: sells a booster that has run out.
void InstallBoosterOffer(Node& scene);

// In the home scene

void InstallShopButton(Node& scene);
void InstallPiggyBank(Node& scene);
void InstallStarterPacks(Node& scene);
void InstallOffers(Node& scene);
void InstallSaleMenu(Node& scene);
void InstallInfinityTreasure(Node& scene);
void InstallVipPass(Node& scene);

}  // namespace dm
