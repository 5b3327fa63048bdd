/*
 * Implements the handle through which a tween is set up, put in a sequence and ended. It holds
 * only a weak pointer, and its changes go through `Edit`, which does nothing once the tween has
 * ended. A sequence is a tween whose children are sought by its own pose, so a child added to it
 * is no longer stepped by itself.
 */
#include "engine/tween/tween.hpp"

#include "engine/tween/tweens.hpp"

namespace dm {

using detail::TweenState;

template <class Change>
Tween Tween::Edit(Change change) const {
    // The lock also keeps the state in existence while `change` runs callbacks.
    if (const auto state = state_.lock(); state && state->IsAlive()) change(*state);
    return *this;
}

Tween Tween::Eased(Ease ease, float overshoot) const {
    return Edit([&](TweenState& state) { std::tie(state.ease, state.overshoot) = std::pair(ease, overshoot); });
}
// Takes precedence over any Ease, whichever is set last, and is stretched or squeezed to the
// tween's duration.
Tween Tween::Eased(Curve curve) const {
    return Edit([&](TweenState& state) { state.curve = std::move(curve); });
}
// For a child, the delay is read when it is added to the sequence; setting it afterwards has no
// effect.
Tween Tween::Delayed(float seconds) const {
    return Edit([&](TweenState& state) { state.delay = seconds; });
}
Tween Tween::Loops(int count, Loop kind) const {
    return Edit(
        [&](TweenState& state) { std::tie(state.loops, state.loopKind) = std::pair(count == 0 ? 1 : count, kind); });
}
Tween Tween::Relative() const {
    return Edit([](TweenState& state) { state.relative = true; });
}
Tween Tween::Unscaled() const {
    return Edit([](TweenState& state) { state.unscaled = true; });
}
Tween Tween::OwnedBy(const Object& owner) const {
    return Edit([&](TweenState& state) { state.owner = owner.Id(); });
}

Tween Tween::OnStart(Action action) const {
    return Edit([&](TweenState& state) { state.onStart = std::move(action); });
}
Tween Tween::OnComplete(Action action) const {
    return Edit([&](TweenState& state) { state.onComplete = std::move(action); });
}
Tween Tween::OnKill(Action action) const {
    return Edit([&](TweenState& state) { state.onKill = std::move(action); });
}

Tween Tween::Append(Tween tween) const {
    // After a tween of 1 s, one of 0.5 s starts at 1 and the sequence lasts 1.5 s; a Join then
    // starts at 1 as well.
    return Edit([&](TweenState& state) { Insert(state.lastAppendedAt = state.duration, tween); });
}

Tween Tween::Join(Tween tween) const {
    return Edit([&](TweenState& state) { Insert(state.lastAppendedAt, tween); });
}

Tween Tween::Insert(float time, Tween tween) const {
    return Edit([&](TweenState& state) {
        const auto child = tween.state_.lock();
        if (!child) return;
        child->nested = true;
        // An endless child would make the sequence infinitely long, so it plays once.
        child->loops = std::max(child->loops, 1);
        const float start = time + child->delay;
        // Children stay sorted by start, and equal starts keep the order of adding, which is the
        // order in which callbacks run.
        state.children.insert(
            std::ranges::upper_bound(state.children, start, {}, &TweenState::Child::start), {start, child});
        state.duration = std::max(state.duration, start + child->TotalDuration());
    });
}

Tween Tween::Pause(float seconds) const {
    // Counts as the last thing appended, so a Join after it starts along with the pause.
    return Edit(
        [&](TweenState& state) { state.lastAppendedAt = std::exchange(state.duration, state.duration + seconds); });
}

Tween Tween::Then(Action action) const {
    return Append(tween::Delay(Forever(), 0, std::move(action)));
}
Tween Tween::At(float time, Action action) const {
    return Insert(time, tween::Delay(Forever(), 0, std::move(action)));
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsAlive();
}

void Tween::SetPaused(bool paused) const {
    Edit([&](TweenState& state) { state.paused = paused; });
}

void Tween::Complete() const {
    Edit([](TweenState& state) {
        if (state.loops < 0) return;
        // Seeks through the cycles that are left, skipping any delay, and starts the tween first
        // if it had not begun.
        state.Seek(state.TotalDuration());
        state.Kill();
    });
}

void Tween::Kill(bool complete) const {
    // Ends an endless tween too, which Complete leaves alone; after a successful Complete the
    // second step finds nothing alive, so OnKill runs once.
    if (complete) Complete();
    Edit([](TweenState& state) { state.Kill(); });
}

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

Tween Sequence(const Object& owner) {
    // Any other ease would bend the sequence's clock, and children would not start at their times.
    return Tween(Tweens::Get().Create(owner, 0)).Eased(Ease::Linear);
}

namespace tween {
namespace {

bool Concerns(const TweenState& state, const Object& target) {
    return !state.nested && state.IsAlive() && (state.target == target.Id() || state.owner == target.Id());
}

}  // namespace

Tween Delay(const Object& owner, float seconds, Action action) {
    // The action takes the OnComplete slot, so setting OnComplete on the result replaces it.
    return Sequence(owner).Pause(seconds).OnComplete(std::move(action));
}

void Kill(const Object& target, bool complete) {
    const auto& all = Tweens::Get().All();
    // Goes by index up to the count at the start, as callbacks may add tweens and move the list;
    // those new ones are spared.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        if (Concerns(*all[i], target)) Tween(all[i]).Kill(complete);
    }
}

bool IsTweening(const Object& target) {
    return std::ranges::any_of(Tweens::Get().All(), [&](const auto& state) { return Concerns(*state, target); });
}

}  // namespace tween
}  // namespace dm
