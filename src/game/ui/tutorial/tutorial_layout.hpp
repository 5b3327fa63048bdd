#pragma once

#include "engine/view.hpp"

namespace dm {

/// A `Qor_UITutorialController` with its stage. Its dimming is a `Qor_SpotlightOverlay`.
View TutorialLayout();

}  // namespace dm
