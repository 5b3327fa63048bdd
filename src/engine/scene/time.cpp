/*
 * Keeps game time and real time in one shared state, which `Advance` moves on once a frame.
 */
#include "engine/scene/time.hpp"

#include <algorithm>

namespace dm::Time {
namespace {

/// After a stall the game slows down rather than jumps.
constexpr float LongestStep = 1 / 3.f;

struct {
    float delta = 0, realDelta = 0, scale = 1;
    double now = 0, realNow = 0;
    int frameCount = 0;
} state;

}  // namespace

float Delta() {
    return state.delta;
}
float RealDelta() {
    return state.realDelta;
}
double Now() {
    return state.now;
}
double RealNow() {
    return state.realNow;
}
int FrameCount() {
    return state.frameCount;
}
float Scale() {
    return state.scale;
}
void SetScale(float scale) {
    // A negative scale counts as 0, so scaling cannot turn game time back.
    state.scale = std::max(scale, 0.f);
}

void Advance(float seconds) {
    // A frame of 1 second at scale 0.5 gives a real delta of 1/3 and a delta of 1/6, while
    // `realNow` gains the full second.
    state.realDelta = std::min(seconds, LongestStep);
    state.delta = state.realDelta * state.scale;
    state.now += state.delta;
    state.realNow += seconds;
    ++state.frameCount;
}

void Skip(double seconds) {
    state.realNow += seconds;
}
void Reset() {
    state = {};
}

}  // namespace dm::Time
