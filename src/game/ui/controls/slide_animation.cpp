#include "game/ui/controls/slide_animation.hpp"

#include <span>

#include "engine/scene/node.hpp"

namespace dm {
namespace {

constexpr float repelDistance = 10;

/// A point of a slide, along its direction's axis from home: so many slide distances and repels, reached in so long.
struct Waypoint {
    float slides, repels, seconds;
};

struct Path {
    Vec2 axis;
    std::span<const Waypoint> out, in;
};

constexpr Waypoint UpOut[] = {{1, -1, 0.3f}}, DownOut[] = {{0, 1, 0.1f}, {-1, 1, 0.2f}},
                   LeftOut[] = {{0, 1, 0.1f}, {-1, -1, 0.2f}}, RightOut[] = {{0, -1, 0.1f}, {1, -1, 0.2f}};
constexpr Waypoint BackBelow[] = {{0, -1, 0.2f}, {0, 0, 0.1f}}, BackAbove[] = {{0, 1, 0.2f}, {0, 0, 0.1f}};

// Each direction winds up its own way, and comes home out of its own side or past it.
constexpr Path Paths[] = {{{0, 1}, UpOut, BackBelow}, {{0, 1}, DownOut, BackAbove}, {{1, 0}, LeftOut, BackBelow},
    {{1, 0}, RightOut, BackBelow}};

}  // namespace

void Qor_SlideAnimation::PlaySlideAnimation(bool moveOut) {
    if (moveOut ? !IsActiveInHierarchy() : !home_) return;
    Node& node = GetNode();
    if (!home_) home_ = node.AnchoredPosition();
    const Path& path = Paths[static_cast<int>(slideDirection)];

    slide_.Kill();
    slide_ = Sequence(*this);
    for (const Waypoint& point : moveOut ? path.out : path.in) {
        const Vec2 to = *home_ + path.axis * (point.slides * slideDistance + point.repels * repelDistance);
        slide_.Append(tween::MoveAnchored(node, to, point.seconds));
    }
    if (moveOut) return;
    slide_.OnComplete([this] { home_.reset(); });
    if (!IsActiveInHierarchy()) slide_.Complete();
}

}  // namespace dm
