#pragma once

#include "engine/view.hpp"

/// The shared screens, as `install.cpp` puts them in the scenes.
namespace dm {

View ToastLayout();

}  // namespace dm
