/*
 * Bends progress into eased progress, and reads values off keyed curves. `EaseIn` has one formula
 * for each family, which the free `Evaluate` mirrors for the Out and InOut forms;
 * `Curve::Evaluate` eases the same way between two keys.
 */
#include "engine/tween/ease.hpp"

#include "base/math.hpp"

namespace dm {
namespace {

float BounceOut(float t) {
    const auto arc = [t](float center, float floor) {
        return 7.5625f * (t - center / 2.75f) * (t - center / 2.75f) + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// Each family's other two eases are made from its first.
float EaseIn(Ease family, float t, float overshoot) {
    // Makes the ends exact: InExpo would give about 0.001 at 0, and InCirc would take the root of
    // a negative number past 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Pi / 0.3f);
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        default: return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    if (ease == Ease::Linear) return t;
    // With an overshoot of 3, t = 1/3 gives 1, 2/3 gives 0 and 1 gives 1; an even count ends back
    // at 0.
    if (ease == Ease::Flash) return 1 - std::abs(std::fmod(t * std::round(overshoot), 2.f) - 1);

    // Each variant reads its family's first ease once, at a point of its own.
    const int variant = (static_cast<int>(ease) - 1) % 3;
    // Relies on the order of the enum: OutQuad is 5, so it is variant 1 of family 4, InQuad.
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    const bool firstHalf = t < 0.5f;
    if (variant == 0) return EaseIn(family, t, overshoot);
    if (variant == 1) return 1 - EaseIn(family, 1 - t, overshoot);
    const float in = EaseIn(family, firstHalf ? 2 * t : 2 - 2 * t, overshoot);
    return firstHalf ? in / 2 : 1 - in / 2;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key later than `time`, which needs sorted keys. Of two keys at the same
    // time, the one listed last wins.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys_.end()) return last.value;
    return LerpUnclamped(last.value, next->value, dm::Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace dm
