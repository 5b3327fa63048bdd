#pragma once

#include "engine/view.hpp"

namespace dm {

/// The page of an area's levels, and the buttons that scroll it. It holds a `Qor_AreaSelectionLevelScreen`.
View LevelListPage();

}  // namespace dm
