#pragma once

namespace dm {

class Node;

/// Once a run: ties the data layer to the sign-in and the shared screens for as long as `lasting` is there.
void InstallOnlineData(Node& lasting);

}  // namespace dm
