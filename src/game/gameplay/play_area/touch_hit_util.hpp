#pragma once

#include "engine/scene/node.hpp"

/// Hit tests for a point in `parent`'s space, which is compared in the space of `child`'s own parent.
namespace dm::Qor_TouchHitUtil {

inline bool IsTapped(const Node& parent, const Node& child, Vec2 point, Vec2 leastSize = {}) {
    if (!child.IsActiveInHierarchy()) return false;
    const Rect rect =
        Rect::FromCenter(child.LocalPosition() + child.LocalRect().Center(), glm::max(child.Size(), leastSize));
    return rect.Contains(child.Parent()->ToLocal(parent.ToWorld(point)));
}

/// A small child counts as a finger wide.
inline bool IsTappedSpot(const Node& parent, const Node& child, Vec2 point) {
    return IsTapped(parent, child, point, Vec2(80));
}

}  // namespace dm::Qor_TouchHitUtil
