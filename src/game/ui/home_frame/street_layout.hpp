#pragma once

#include "engine/view.hpp"

namespace dm {

/// The restaurant on its street: the backdrop of the Home page.
View StreetLayout();

}  // namespace dm
