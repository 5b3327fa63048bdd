#pragma once

namespace dm {

class Node;

/// The way from a tap on a price to the goods. It lasts for the whole run.
void InstallPurchasing(Node& lasting);

}  // namespace dm
