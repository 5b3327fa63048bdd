/*
 * Shapes a stereo signal and measures it. Filtering and the treatment of the ends change the
 * level, so they belong before measuring, and the gain is worked out from what was measured.
 * Loudness and peak come out in decibels, minus infinity for silence, and amplifying turns
 * decibels back into a plain factor.
 */
#include "sound_renderer/master.hpp"

#include <algorithm>
#include <numbers>

namespace dm::sound {
namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;

    // The state starts from zero for each side and each call, so a signal has to be filtered in
    // one piece.
    void Filter(Signal& signal) const {
        for (const int side : {0, 1}) {
            double z1 = 0, z2 = 0;
            for (Frame& frame : signal) {
                const double in = frame[side], out = b0 * in + z1;
                z1 = b1 * in - a1 * out + z2;
                z2 = b2 * in - a2 * out;
                frame[side] = static_cast<float>(out);
            }
        }
    }
};

// The coefficients of all three filters belong to one sample rate; at another, their corner
// frequencies would move.
constexpr Biquad HeadShelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
constexpr Biquad HighPass38Hz{1, -2, 1, -1.99004745483398, 0.99007225036621};
constexpr Biquad LowPass8kHz{0.15505102572, 0.31010205144, 0.15505102572, -0.62020410289, 0.24040820577};

void Scale(Frame& frame, double gain) {
    for (float& sample : frame) sample = static_cast<float>(sample * gain);
}

double Power(const Frame& frame) {
    return frame[0] * frame[0] + frame[1] * frame[1];
}

/// Raises the first `count` frames from silence, along half a cosine.
void FadeIn(auto frame, size_t count) {
    for (size_t i = 0; i < count; ++i) Scale(*frame++, (1 - std::cos(std::numbers::pi * i / count)) / 2);
}

}  // namespace

void Soften(Signal& signal) {
    HighPass38Hz.Filter(signal);
    LowPass8kHz.Filter(signal);
}

void CloseLoop(Signal& signal, size_t frames) {
    // The remainder lets a tail longer than the loop wrap more than once: with a loop of 4
    // seconds, second 9 lands on second 1.
    for (size_t i = frames; i < signal.size(); ++i) {
        for (const int side : {0, 1}) signal[i % frames][side] += signal[i][side];
    }
    signal.resize(frames);
}

void FadeEnds(Signal& signal) {
    FadeIn(signal.begin(), std::min(FramesIn(0.001), signal.size()));
    // Going backwards turns the rise into a fall over the last third.
    FadeIn(signal.rbegin(), signal.size() / 3);
}

double Loudness(Signal signal, size_t window) {
    HeadShelf.Filter(signal);
    HighPass38Hz.Filter(signal);
    double energy = 0, most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // A running sum: once the window is full, the frame that leaves it is taken off. A signal
        // shorter than the window is still divided by all of it, as if silence followed.
        energy += Power(signal[i]) - (i < window ? 0 : Power(signal[i - window]));
        most = std::max(most, energy);
    }
    return -0.691 + 10 * std::log10(most / window);
}

double Peak(const Signal& signal) {
    float peak = 0;
    for (const auto [left, right] : signal) peak = std::max({peak, std::abs(left), std::abs(right)});
    return 20 * std::log10(peak);
}

void Amplify(Signal& signal, double decibels) {
    const double gain = std::pow(10, decibels / 20);
    for (Frame& frame : signal) Scale(frame, gain);
}

}  // namespace dm::sound
