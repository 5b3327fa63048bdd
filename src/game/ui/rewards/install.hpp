#pragma once

namespace dm {

class Node;

/// `parent` lasts for the whole run.
void InstallBackpack(Node& parent);
/// The chest, the tooltip, the claimers, the cart and the flying rewards: for the home scene and for a level.
void InstallRewardUi(Node& scene);

}  // namespace dm
