#pragma once

#include "base/json.hpp"

namespace dm::driver {

/// `[x, y, width, height]` in window pixels.
Json ToWindowRect(const Rect& world);

/// The scene, the texts and the buttons that are on screen; or, cheaper, only the buttons that can be reached.
Json Look(bool reachableOnly = false);

/// A line for each thing on screen that a player would find broken.
std::vector<std::string> Audit();

}  // namespace dm::driver
