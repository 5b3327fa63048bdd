#pragma once

namespace dm {

class Node;

/// What lasts for the whole run: trusted time, remote configuration, the cloud save and analytics.
void InstallBackend(Node& lasting);
/// The sign-in, account and clock popups of a scene.
void InstallAccountScreens(Node& scene);

}  // namespace dm
