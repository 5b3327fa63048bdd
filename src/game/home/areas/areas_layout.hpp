#pragma once

#include <vector>

#include "engine/view.hpp"

namespace dm {

class Qor_AreaTabHandler;
struct Qor_AreaInfo;

/// The areas, each with its progress, and the building tasks of the chosen one.
View AreaListScreen(Qor_AreaTabHandler& handler, const std::vector<Qor_AreaInfo>& areas);

}  // namespace dm
