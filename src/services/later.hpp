#pragma once

#include <string>

#include "base/task.hpp"

namespace dm {

/// Done at the start of the game's next frame, so that a local service answers no sooner than a real one could.
Task<> Later();

/// A local service's trip to the server that it does not have: `Later`, but it fails while the device is offline or
/// the `fault` is armed. `service` names it in the error.
Task<> Reach(std::string fault, std::string service);

}  // namespace dm
