#pragma once

namespace dm {

class Node;

/// What lasts for the whole run: the toast, the speech bubble, the keyboard and the back key. For the first scene.
void InstallSharedUi(Node& parent);

/// The home scene's frame, its router and its start sequence. It comes before the features, which fill `HomeFrame`.
void InstallHomeFrame(Node& parent);

}  // namespace dm
