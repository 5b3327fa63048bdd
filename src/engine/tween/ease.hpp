#pragma once

#include <initializer_list>
#include <vector>

namespace dm {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Goes to the end and back, `overshoot` legs in all.
    Flash,
};

constexpr float DefaultOvershoot = 1.70158f;

/// Maps progress from 0 to 1 onto the way that has been covered.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

/// A value over time, held before its first key and after its last.
class Curve {
public:
    struct Key {
        float time, value;
        /// Of the way from the key before.
        Ease ease = Ease::InOutSine;
    };

    Curve() = default;
    /// In order of time.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    bool IsEmpty() const { return keys_.empty(); }
    float Length() const { return keys_.empty() ? 0 : keys_.back().time; }
    float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace dm
