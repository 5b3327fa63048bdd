#include "engine/tween/tweens.hpp"

#include <limits>
#include <ranges>

#include "base/log.hpp"
#include "engine/scene/time.hpp"

namespace dm {
namespace {

/// Keeps 60 steps of 1/60 s from falling just short of a second.
constexpr float Slack = 1e-4f;

}  // namespace

using detail::TweenState;

float TweenState::TotalDuration() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

void TweenState::Seek(float time) {
    if (!std::exchange(started, true)) {
        if (begin) apply = begin(relative);
        CallIfSet(onStart);
    }
    const auto isOver = [&] { return time + Slack >= duration * static_cast<float>(cycle + 1); };
    while (IsAlive() && !completed) {
        const bool backwards = loopKind == Loop::Yoyo && cycle % 2 == 1;
        const float within = isOver() ? duration : time - duration * static_cast<float>(cycle);
        Pose(backwards ? duration - within : within, !backwards);
        if (!IsAlive() || !isOver()) return;

        completed = cycle + 1 == loops || duration <= 0;
        if (completed) return IsAlive() ? CallIfSet(onComplete) : void();
        ++cycle;
        if (loopKind != Loop::Yoyo && !apply) Pose(0, false);
    }
}

void TweenState::Pose(float time, bool forwards) {
    const float t = duration > 0 ? time / duration : static_cast<float>(forwards);
    const float eased = curve.IsEmpty() ? Evaluate(ease, t, overshoot) : curve.Evaluate(t * curve.Length());
    if (apply) return apply(eased + (loopKind == Loop::Incremental ? static_cast<float>(cycle) : 0));

    const float now = Clamp01(eased) * duration;
    if (!forwards) {
        for (const Child& child : children | std::views::reverse) child.tween->Rewind(now - child.start);
        return;
    }
    for (size_t i = 0; i < children.size() && IsAlive(); ++i) {
        TweenState& child = *children[i].tween;
        if (now + Slack >= children[i].start && child.IsAlive() && !child.completed)
            child.Seek(std::max(0.f, now - children[i].start));
    }
}

// Poses an earlier time with no callbacks, so that playing forwards runs them again.
void TweenState::Rewind(float time) {
    if (!started || !IsAlive() || time > TotalDuration()) return;
    time = std::max(time, 0.f);
    completed = false;
    cycle = duration > 0 ? std::min(static_cast<int>(time / duration), loops - 1) : 0;
    const float within = time - duration * static_cast<float>(cycle);
    Pose(loopKind == Loop::Yoyo && cycle % 2 == 1 ? duration - within : within, false);
}

void TweenState::Kill() {
    const bool wasAlive = IsAlive();
    killed = true;
    if (wasAlive) CallIfSet(onKill);
}

std::shared_ptr<TweenState> Tweens::Create(const Object& target, float seconds) {
    const auto& tween = all_.emplace_back(std::make_shared<TweenState>());
    tween->target = tween->owner = target.Id();
    tween->duration = std::max(seconds, 0.f);
    return tween;
}

int Tweens::Count() const {
    return static_cast<int>(
        std::ranges::count_if(all_, [](const auto& tween) { return tween->IsAlive() && !tween->nested; }));
}

void Tweens::Update() {
    for (size_t i = 0, count = all_.size(); i < count; ++i) {
        TweenState& tween = *all_[i];
        if (tween.nested || tween.paused || !tween.IsAlive()) continue;
        tween.elapsed += tween.unscaled ? Time::RealDelta() : Time::Delta();
        if (tween.elapsed + Slack < tween.delay) continue;
        const bool sound = Attempt("", [&] {
            tween.Seek(std::max(0.f, tween.elapsed - tween.delay));
            if (tween.completed) tween.Kill();
        });
        if (!sound) tween.killed = true;
    }
    std::erase_if(all_, [](const auto& tween) { return tween->nested || !tween->IsAlive(); });
}

}  // namespace dm
