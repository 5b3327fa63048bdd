#pragma once

namespace dm {

/// With the setting "IsResetDatabase" at "true", erases the saved game and the downloaded bundles, and quits.
/// Says whether it did.
bool ResetAndQuitIfAsked();

}  // namespace dm
