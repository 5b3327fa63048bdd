#pragma once

#include "engine/view.hpp"

namespace dm {

/// The loading screen over all others, with the `Qor_LoaderController` that shows it while the game waits.
View LoaderLayout();

}  // namespace dm
