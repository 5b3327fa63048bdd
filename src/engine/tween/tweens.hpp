#pragma once

#include <memory>
#include <vector>

#include "base/ambient.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

struct detail::TweenState {
    struct Child {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsAlive() const { return !killed && target.IsAlive() && owner.IsAlive(); }
    float TotalDuration() const;
    /// Plays forwards to `time`, counted from the end of the delay, with the callbacks on the way.
    void Seek(float time);
    void Kill();

    // What every frame reads comes first, in the first two cache lines.
    ObjectId target, owner;
    float duration = 0, delay = 0, elapsed = 0;
    int loops = 1, cycle = 0;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    bool relative = false, unscaled = false, paused = false;
    /// Its target is idle motion (`Node::MarkIdleMotion`), or a component of it.
    bool idle = false;
    bool nested = false, started = false, completed = false, killed = false;
    std::function<void(float)> apply;
    Curve curve;

    /// Reads the starting value, and returns what `apply` becomes: what poses the target for an eased progress.
    std::function<std::function<void(float)>(bool relative)> begin;
    std::vector<Child> children;
    Action onStart, onComplete, onKill;
    float lastAppendedAt = 0;

private:
    void Pose(float time, bool forwards);
    void Rewind(float time);
};

/// Steps the running tweens, in the order they were made.
class Tweens : public Ambient<Tweens> {
public:
    std::shared_ptr<detail::TweenState> Create(const Object& target, float seconds);
    const std::vector<std::shared_ptr<detail::TweenState>>& All() const { return all_; }
    int Count() const;
    void Update();

private:
    static void Step(detail::TweenState& tween);

    std::vector<std::shared_ptr<detail::TweenState>> all_;
};

}  // namespace dm
