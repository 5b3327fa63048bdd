#pragma once

namespace dm {

/// Once a run: ties the data layer to the sign-in and the shared screens.
void InstallOnlineData();

}  // namespace dm
