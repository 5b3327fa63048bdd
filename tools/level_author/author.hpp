#pragma once

#include "level_author/studio.hpp"

namespace dm::authoring {

constexpr int LevelCount = 200;

/// The level of that number, proved fair, and the same every time. Throws when its setting can give none.
Level MakeLevel(const Studio& studio, int number);

}  // namespace dm::authoring
