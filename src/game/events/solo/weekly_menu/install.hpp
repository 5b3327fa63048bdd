#pragma once

namespace dm {

class Node;

/// The seven day events, and the counting of what they ask for.
void InstallWeeklyMenuDays(Node& lasting);
/// In the home scene.
void InstallWeeklyMenu(Node& scene);

}  // namespace dm
