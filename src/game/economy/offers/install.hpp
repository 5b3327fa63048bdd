#pragma once

namespace dm {

class Node;

// In the home scene

/// The special, starter and no-ads offers, and the bundles.
void InstallOffers(Node& scene);
void InstallStarterPacks(Node& scene);
void InstallSaleMenu(Node& scene);

}  // namespace dm
