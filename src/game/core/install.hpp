#pragma once

namespace dm {

class Node;

/// The save store's defaults, the audio controller and the routine runner. `parent` lasts for the whole run.
void InstallCore(Node& parent);

}  // namespace dm
