#pragma once

#include "sound_renderer/signal.hpp"

namespace dm::sound {

/// Takes off the rumble below hearing and the sharpest highs.
void Soften(Signal& signal);
/// Cuts the signal to `frames` and lays what rang on past that over its start, so that it loops without a seam.
void CloseLoop(Signal& signal, size_t frames);
/// Makes it start and end in silence.
void FadeEnds(Signal& signal);

/// In LUFS (ITU-R BS.1770, ungated), of the loudest stretch of `window` frames.
double Loudness(Signal signal, size_t window);
/// In dBFS.
double Peak(const Signal& signal);
void Amplify(Signal& signal, double decibels);

}  // namespace dm::sound
