#pragma once

#include "engine/render/bitmap.hpp"

namespace dm {

/// From anti-aliased coverage, a bitmap that is `reach` pixels (rounded up) larger on each side, whose alpha is 0.5 on
/// the edge and falls to 0 at `reach` outside it. Some ten times quicker than measuring against the outline.
Bitmap DistanceField(const uint8_t* coverage, int width, int height, int pitch, float reach);

}  // namespace dm
