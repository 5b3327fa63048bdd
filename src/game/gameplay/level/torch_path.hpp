#pragma once

#include <iterator>

#include "base/math.hpp"

/// Where the light of `LightMode` goes. The level author proves that it reaches every difference.
namespace dm::torch_path {

/// In world units.
constexpr float Radius = 0.9f;
constexpr Vec2 Frame{1080, 768};
constexpr Vec2 Stops[] = {{93, 648}, {950, 648}, {950, 96}, {93, 96}, {93, 289}, {950, 289}, {950, 481}, {93, 481}};

/// From the middle of a board's window. The path is closed, so any index is a stop.
inline Vec2 Stop(size_t index, Vec2 window) {
    const Vec2 room = window / 2.f - Radius;
    if (room.x <= 0 || room.y <= 0) return {};
    return glm::clamp((Stops[index % std::size(Stops)] / Frame - 0.5f) * window, -room, room);
}

}  // namespace dm::torch_path
