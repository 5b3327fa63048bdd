#include "engine/tween/tweens.hpp"

#include <limits>
#include <ranges>

#include "base/changes.hpp"
#include "base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"

namespace dm {
namespace {

/// Keeps 60 steps of 1/60 s from falling just short of a second.
constexpr float Slack = 1e-4f;
constexpr size_t PrefetchAhead = 8, CacheLine = 64;

}  // namespace

using detail::TweenState;

float TweenState::TotalDuration() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

void TweenState::Seek(float time) {
    const Changes::IdleScope scope(idle);
    if (!std::exchange(started, true)) {
        Changes::Note();
        if (begin) apply = begin(relative);
        CallIfSet(onStart);
    }
    const auto isOver = [&] { return time + Slack >= duration * static_cast<float>(cycle + 1); };
    // Most steps fall within the cycle under way, and end with its pose: nothing that a pose runs brings the end of the
    // cycle nearer, as a tween only grows, and one completed from its own pose is killed.
    if (!completed && !isOver() && IsAlive()) {
        const bool backwards = loopKind == Loop::Yoyo && cycle % 2 == 1;
        const float within = time - duration * static_cast<float>(cycle);
        return Pose(backwards ? duration - within : within, !backwards);
    }
    while (IsAlive() && !completed) {
        const bool backwards = loopKind == Loop::Yoyo && cycle % 2 == 1;
        const float within = isOver() ? duration : time - duration * static_cast<float>(cycle);
        Pose(backwards ? duration - within : within, !backwards);
        if (!IsAlive() || !isOver()) return;

        completed = cycle + 1 == loops || duration <= 0;
        if (completed) {
            Changes::Note();
            return IsAlive() ? CallIfSet(onComplete) : void();
        }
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
    if (wasAlive && onKill) {
        Changes::Note();
        onKill();
    }
}

std::shared_ptr<TweenState> Tweens::Create(const Object& target, float seconds) {
    const auto& tween = all_.emplace_back(std::make_shared<TweenState>());
    tween->target = tween->owner = target.Id();
    if (const auto* node = dynamic_cast<const Node*>(&target))
        tween->idle = node->IsIdleMotion();
    else if (const auto* component = dynamic_cast<const Component*>(&target))
        tween->idle = component->GetNode().IsIdleMotion();
    tween->duration = std::max(seconds, 0.f);
    return tween;
}

int Tweens::Count() const {
    return static_cast<int>(
        std::ranges::count_if(all_, [](const auto& tween) { return tween->IsAlive() && !tween->nested; }));
}

// What has ended is dropped in the same pass, by swapping what goes on to the front in its order: every entry stays a
// tween, for a callback that looks through them, and one made meanwhile waits at the end.
void Tweens::Update() {
    const auto goesOn = [](const TweenState& tween) { return !tween.nested && tween.IsAlive(); };
    size_t kept = 0;
    const size_t count = all_.size();
    for (size_t i = 0; i < count; ++i) {
        // The states lie all over the heap: fetching them ahead takes the wait for memory out of the loop.
        if (i + PrefetchAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(all_[i + PrefetchAhead].get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + CacheLine);
        }
        TweenState& tween = *all_[i];
        if (!tween.nested && !tween.paused && tween.IsAlive()) Step(tween);
        if (!goesOn(tween)) continue;
        if (kept != i) std::swap(all_[kept], all_[i]);
        ++kept;
    }
    all_.erase(all_.begin() + static_cast<ptrdiff_t>(kept), all_.begin() + static_cast<ptrdiff_t>(count));
}

void Tweens::Step(TweenState& tween) {
    tween.elapsed += tween.unscaled ? Time::RealDelta() : Time::Delta();
    if (tween.elapsed + Slack < tween.delay) return;
    const bool sound = Attempt("", [&] {
        tween.Seek(std::max(0.f, tween.elapsed - tween.delay));
        if (tween.completed) tween.Kill();
    });
    if (!sound) tween.killed = true;
}

}  // namespace dm
