#pragma once

namespace dm {

/// With the setting "IsResetDatabase" at "true", erases the saved game and the downloaded bundles, and quits.
/// Says whether it did.
bool ResetAndQuitIfAsked();
/// With the setting "IsGlobalTestMode" at "true", gives eight hours of unlimited lives from the device's clock, at
/// each start.
void GrantTesterLivesIfAsked();

}  // namespace dm
