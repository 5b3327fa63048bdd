#include "game/ui/controls/slide_animation.hpp"

#include "engine/scene/node.hpp"

namespace dm {
namespace {

constexpr float repelDistance = 10;
constexpr float RepelTime = 0.1f, TravelTime = 0.2f;
constexpr Vec2 Outwards[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

}  // namespace

void Qor_SlideAnimation::PlaySlideAnimation(bool moveOut) {
    if (moveOut ? !IsActiveInHierarchy() : !home_) return;
    Node& node = GetNode();
    if (!home_) home_ = node.AnchoredPosition();
    const Vec2 outwards = Outwards[static_cast<int>(slideDirection)];
    const Vec2 repelled = *home_ - outwards * repelDistance;

    slide_.Kill();
    slide_ = Sequence(*this);
    if (moveOut) {
        const bool windsUp = slideDirection != SlideDirection::up;
        if (windsUp) slide_.Append(tween::MoveAnchored(node, repelled, RepelTime));
        slide_.Append(tween::MoveAnchored(
            node, repelled + outwards * slideDistance, windsUp ? TravelTime : TravelTime + RepelTime));
        return;
    }
    slide_.Append(tween::MoveAnchored(node, repelled, TravelTime))
        .Append(tween::MoveAnchored(node, *home_, RepelTime))
        .OnComplete([this] { home_.reset(); });
    if (!IsActiveInHierarchy()) slide_.Complete();
}

}  // namespace dm
