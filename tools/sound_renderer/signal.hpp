#pragma once

#include <array>
#include <cmath>
#include <vector>

namespace dm::sound {

/// The rate for which the loudness standard gives its filters.
inline constexpr int SampleRate = 48000;

/// Left and right.
using Frame = std::array<float, 2>;
using Signal = std::vector<Frame>;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SampleRate));
}

}  // namespace dm::sound
