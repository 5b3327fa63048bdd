#pragma once

#include "engine/render/sprite.hpp"
#include "engine/view.hpp"

namespace dm {

class RushPointsFlyIn;

/// What flies, and the sparkles at its end.
View FlyInLayout(RushPointsFlyIn& flyIn, Sprite icon);

}  // namespace dm
