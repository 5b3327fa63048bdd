#pragma once

#include "sound_renderer/score.hpp"
#include "sound_renderer/signal.hpp"

namespace dm::sound {

/// The first `seconds` of the score as its instruments play it, at no particular level.
Signal Perform(const Score& score, double seconds, const baking::Path& soundFont);

}  // namespace dm::sound
