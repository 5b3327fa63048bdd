/*
 * Builds the tweens that move, scale, turn, fade and fill things. Each builder ends in `Make`,
 * which registers a state and stores a function to run when the tween first seeks. That function
 * reads the starting value and returns the pose, which is then called with the eased progress at
 * each step. Because the reading waits until then, settings can still be chained on after the
 * builder returns, and a tween in a sequence picks up what the one before it left.
 */
#include "base/changes.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace dm::tween {
namespace {

using Pose = std::function<void(float)>;
using Getter = Vec2 (Node::*)() const;
using Setter = void (Node::*)(Vec2);

// Runs `begin` only once, so later cycles of a loop keep the starting value of the first.
Tween Make(const Object& target, float seconds, std::function<Pose(bool relative)> begin) {
    const auto state = Tweens::Get().Create(target, seconds);
    state->begin = std::move(begin);
    return Tween(state);
}

/// A tween never outlives its target, so it may hold it by reference.
template <class Target, class T, class Get, class Set>
Tween To(Target& target, Get get, Set set, T goal, float seconds) {
    return Make(target, seconds, [=, &target](bool relative) -> Pose {
        const T from = std::invoke(get, target), to = relative ? from + goal : goal;
        // Lands on the goal itself at 1, free of rounding. Progress outside 0 to 1 is let through,
        // for eases that overshoot and for incremental loops: from 10 to 15, the second cycle runs
        // from 1 to 2 and so from 15 to 20.
        return [=, &target](float t) { std::invoke(set, target, t == 1 ? to : LerpUnclamped(from, to, t)); };
    });
}

/// The same for a getter and a setter of the target's class, which the step then calls directly rather than through
/// pointers held with the tween.
template <auto Get, auto Set, class Target, class T>
Tween ToMember(Target& target, T goal, float seconds) {
    return To(
        target, [](const Target& each) { return (each.*Get)(); }, [](Target& each, T value) { (each.*Set)(value); },
        goal, seconds);
}

// A plain field has no setter that could report the change, so the step does it, and only when the
// value differs.
template <class Target, class Owner, class T>
Tween ToField(Target& target, T Owner::* field, T goal, float seconds) {
    const auto set = [field](Target& each, const T& value) {
        if (each.*field != value) Changes::Note();
        each.*field = value;
    };
    return To(target, field, set, goal, seconds);
}

// Reads the whole position again at each step and replaces one axis (0 is x, 1 is y), so that an x
// tween and a y tween can run on the same node without undoing each other.
Tween MoveAlong(Node& node, int axis, float goal, float seconds) {
    const auto set = [axis](Node& each, float value) {
        Vec2 position = each.LocalPosition();
        position[axis] = value;
        each.SetLocalPosition(position);
    };
    return To(node, [axis](Node& each) { return each.LocalPosition()[axis]; }, set, goal, seconds);
}

Tween Arcs(Node& node, Getter get, Setter set, Vec2 goal, float power, int jumps, float seconds) {
    return Make(node, seconds, [=, &node](bool relative) -> Pose {
        const Vec2 from = (node.*get)(), to = relative ? from + goal : goal;
        return [=, &node](float t) {
            // The part of the current jump that is done, with fewer than one jump taken as one.
            // The height 4 * phase * (1 - phase) peaks at 1 halfway and is 0 at both ends: with 2
            // jumps, t = 0.25 is the top of the first, and t = 1 is back on the ground.
            const float phase = std::fmod(t * static_cast<float>(std::max(jumps, 1)), 1.f);
            (node.*set)(LerpUnclamped(from, to, t) + Vec2(0, power * 4 * phase * (1 - phase)));
        };
    }).Eased(Ease::Linear);
}

/// Adds `swing`, a function of the phase in radians, to a value while it dies away.
template <class Get, class Set, class Swing>
Tween Wobble(Node& node, Get get, Set set, float seconds, int vibrato, Swing swing) {
    // A whole number of half waves, at least two: a vibrato of 10 over 0.25 s gives 2, which is
    // once out to each side.
    const float swings = std::max(2.f, std::floor(static_cast<float>(vibrato) * seconds));
    return Make(node, seconds, [=, &node](bool) -> Pose {
        // The swing keeps its full size until t is about 0.23, then shrinks evenly to nothing at
        // 1, which leaves the starting value. Relative has no effect here.
        return [=, &node, rest = (node.*get)()](
                   float t) { (node.*set)(rest + swing(t * swings * Pi) * std::min(1.f, 1.3f * (1 - t))); };
    }).Eased(Ease::Linear);
}

std::vector<Vec2> Spline(const std::vector<Vec2>& points) {
    constexpr int Subdivisions = 10;
    // The first and last points stand in for the neighbours they lack. There must be at least one
    // point; three give 1 + 2 * 10 points on the line.
    const auto at = [&](int i) { return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
    std::vector<Vec2> line{points[0]};
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 1; step <= Subdivisions; ++step) {
            const float t = static_cast<float>(step) / Subdivisions;
            line.push_back(
                b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    return line;
}

// The declared type settles on the SetScale that takes a Vec2, which a bare `auto` template
// argument could not do for an overloaded name.
constexpr Setter SetBothScales = &Node::SetScale;

}  // namespace

// What the progress moves is not known, so each step counts as a change.
Tween Progress(const Object& owner, float seconds, Pose apply) {
    return Make(owner, seconds, [apply = std::move(apply)](bool) -> Pose {
        return [apply](float t) {
            Changes::Note();
            apply(t);
        };
    });
}

Tween Value(const Object& owner, float from, float to, float seconds, Pose apply) {
    // The start is given rather than read, so Relative changes nothing here.
    return Progress(owner, seconds, [=](float t) { apply(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

Tween Move(Ref<Node> node, Vec2 goal, float seconds) {
    return ToMember<&Node::Position, &Node::SetPosition>(*node, goal, seconds);
}
Tween MoveLocal(Ref<Node> node, Vec2 goal, float seconds) {
    return ToMember<&Node::LocalPosition, &Node::SetLocalPosition>(*node, goal, seconds);
}
Tween MoveLocalX(Ref<Node> node, float x, float seconds) {
    return MoveAlong(*node, 0, x, seconds);
}
Tween MoveLocalY(Ref<Node> node, float y, float seconds) {
    return MoveAlong(*node, 1, y, seconds);
}
Tween MoveAnchored(Ref<Node> node, Vec2 goal, float seconds) {
    return ToMember<&Node::AnchoredPosition, &Node::SetAnchoredPosition>(*node, goal, seconds);
}
Tween Scale(Ref<Node> node, Vec2 scale, float seconds) {
    return ToMember<&Node::Scale, SetBothScales>(*node, scale, seconds);
}
Tween Scale(Ref<Node> node, float scale, float seconds) {
    return Scale(node, Vec2(scale), seconds);
}
Tween Rotate(Ref<Node> node, float degrees, float seconds) {
    return ToMember<&Node::Rotation, &Node::SetRotation>(*node, degrees, seconds);
}
Tween Resize(Ref<Node> node, Vec2 size, float seconds) {
    return ToMember<&Node::SizeDelta, &Node::SetSizeDelta>(*node, size, seconds);
}
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return ToField(*group, &CanvasGroup::alpha, alpha, seconds);
}
// Writes the whole colour, alpha included, so it competes with a Fade running on the same
// drawable.
Tween Tint(Ref<Drawable> drawable, Color color, float seconds) {
    return ToField(*drawable, &Drawable::color, color, seconds);
}
Tween Fill(Ref<Image> image, float amount, float seconds) {
    return ToField(*image, &Image::fillAmount, amount, seconds);
}

Tween Fade(Ref<Drawable> drawable, float alpha, float seconds) {
    const auto set = [](Drawable& each, float value) {
        if (each.color.a != value) Changes::Note();
        each.SetAlpha(value);
    };
    return To(*drawable, [](Drawable& each) { return each.color.a; }, set, alpha, seconds);
}

Tween Jump(Ref<Node> node, Vec2 goal, float power, int jumps, float seconds) {
    return Arcs(*node, &Node::Position, &Node::SetPosition, goal, power, jumps, seconds);
}

Tween JumpLocal(Ref<Node> node, Vec2 goal, float power, int jumps, float seconds) {
    return Arcs(*node, &Node::LocalPosition, &Node::SetLocalPosition, goal, power, jumps, seconds);
}

Tween Path(Ref<Node> node, std::vector<Vec2> points, float seconds) {
    return Make(*node, seconds, [node, points](bool) mutable -> Pose {
        // The path sets out from where the node is when the tween starts. With no points given, it
        // stays there.
        if (points.empty() || points[0] != node->Position()) points.insert(points.begin(), node->Position());
        std::vector<Curve::Key> xs, ys;
        float length = 0;
        for (Vec2 last = points[0]; const Vec2& point : Spline(points)) {
            // Keys the line by distance covered instead of by spline step, as the steps are
            // uneven: between two points 10 apart, the first of the ten covers only 0.64. Looking
            // up t * length then gives an even speed. The first key lies at distance 0.
            length += glm::distance(std::exchange(last, point), point);
            xs.push_back({length, point.x, Ease::Linear});
            ys.push_back({length, point.y, Ease::Linear});
        }
        // A curve holds its end values, so an ease that overshoots stops at the ends of the path.
        return [node, length, x = Curve(xs), y = Curve(ys)](
                   float t) { node->SetPosition({x.Evaluate(t * length), y.Evaluate(t * length)}); };
    });
}

// Adds the same amount to both axes, growing first if `amount` is positive.
Tween PunchScale(Ref<Node> node, float amount, float seconds, int vibrato) {
    return Wobble(*node, &Node::Scale, SetBothScales, seconds, vibrato,
        [=](float phase) { return Vec2(amount * std::sin(phase)); });
}

Tween PunchRotation(Ref<Node> node, float degrees, float seconds, int vibrato) {
    return Wobble(*node, &Node::Rotation, &Node::SetRotation, seconds, vibrato,
        [=](float phase) { return degrees * std::sin(phase); });
}

}  // namespace dm::tween
