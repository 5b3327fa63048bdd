#pragma once

namespace dm {

class Node;

void InstallDailyBonus(Node& scene);

}  // namespace dm
