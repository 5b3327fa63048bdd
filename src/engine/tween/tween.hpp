#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/action.hpp"
#include "base/math.hpp"
#include "engine/routine/routine.hpp"
#include "engine/tween/ease.hpp"

namespace dm {

class CanvasGroup;
class Drawable;
class Image;
class Node;

namespace detail {
struct TweenState;
}

enum class Loop { Restart, Yoyo, Incremental };

/// A handle to an animation, which starts by itself with the next tween step and is harmless once that has ended.
/// It ends silently with its owner: the object that it animates, or the one given to it.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    // Settings

    /// The default is OutQuad, and Linear for a sequence.
    Tween Eased(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween Eased(Curve curve) const;
    Tween Delayed(float seconds) const;
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    /// The goal is added to the starting value.
    Tween Relative() const;
    Tween Unscaled() const;
    /// Also ends with `owner`, and is killed by `tween::Kill(owner)`. For callbacks that capture it.
    Tween OwnedBy(const Object& owner) const;

    Tween OnStart(Action action) const;
    Tween OnComplete(Action action) const;
    /// Also runs after `OnComplete`.
    Tween OnKill(Action action) const;

    // For a sequence. A tween that is added belongs to the sequence from then on.

    Tween Append(Tween tween) const;
    /// Starts with the one appended last.
    Tween Join(Tween tween) const;
    Tween Insert(float time, Tween tween) const;
    Tween Pause(float seconds) const;
    Tween Then(Action action) const;
    Tween At(float time, Action action) const;

    // Control

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    void SetPaused(bool paused) const;
    /// Jumps to the end, running the callbacks on the way. An endless tween has none.
    void Complete() const;
    void Kill(bool complete = false) const;

    Wait operator co_await() const;

private:
    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<detail::TweenState> state_;
};

/// Tweens and callbacks, one after another or side by side.
Tween Sequence(const Object& owner);

/// A tween reads its starting value when it starts, so one in a sequence takes over where the last left off.
namespace tween {

/// Calls `apply` with the eased progress.
Tween Progress(const Object& owner, float seconds, std::function<void(float)> apply);
Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween Delay(const Object& owner, float seconds, Action action);

Tween Move(Ref<Node> node, Vec2 worldPosition, float seconds);
Tween MoveLocal(Ref<Node> node, Vec2 localPosition, float seconds);
Tween MoveLocalX(Ref<Node> node, float x, float seconds);
Tween MoveLocalY(Ref<Node> node, float y, float seconds);
Tween MoveAnchored(Ref<Node> node, Vec2 anchoredPosition, float seconds);
Tween Scale(Ref<Node> node, Vec2 scale, float seconds);
Tween Scale(Ref<Node> node, float scale, float seconds);
Tween Rotate(Ref<Node> node, float degrees, float seconds);
Tween Resize(Ref<Node> node, Vec2 sizeDelta, float seconds);
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Ref<Drawable> drawable, float alpha, float seconds);
Tween Tint(Ref<Drawable> drawable, Color color, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);

/// To a point of the world in arcs `power` high; a negative power hangs them downwards.
Tween Jump(Ref<Node> node, Vec2 worldPosition, float power, int jumps, float seconds);
Tween JumpLocal(Ref<Node> node, Vec2 localPosition, float power, int jumps, float seconds);
/// Through points of the world on a Catmull-Rom spline, at an even speed.
Tween Path(Ref<Node> node, std::vector<Vec2> points, float seconds);
/// These swing about the starting value, dying away, and end on it. `vibrato` is swings a second.
Tween PunchScale(Ref<Node> node, float amount, float seconds, int vibrato = 10);
Tween PunchRotation(Ref<Node> node, float degrees, float seconds, int vibrato = 10);

/// Every tween that animates or is owned by `target`, other than those inside a sequence.
void Kill(const Object& target, bool complete = false);
bool IsTweening(const Object& target);

}  // namespace tween
}  // namespace dm
