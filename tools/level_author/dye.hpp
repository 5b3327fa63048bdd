#pragma once

#include "level_author/raster.hpp"

namespace dm::authoring {

/// Gives the picture's main hue another colour, and keeps its shading and its other hues.
void Dye(Raster& picture, Rgb colour);

}  // namespace dm::authoring
