#pragma once

#include "base/math.hpp"
#include "engine/scene/component.hpp"

namespace dm {

/// Looks at the world from its node. The one enabled last is the main camera; a scene without one is seen from the
/// origin at the default size, where a world unit is 100 canvas units on a 9:16 screen.
class Camera : public Component {
public:
    static constexpr float DefaultSize = 9.6f;

    /// Half the height of the view, in world units.
    float orthographicSize = DefaultSize;

    static Ref<Camera> Main();

    // Through the main camera.

    /// What is in view, in the world.
    static Rect ViewRect();
    static Affine WorldToScreen();
    static Vec2 WorldToScreen(Vec2 point) { return WorldToScreen().Point(point); }
    static Vec2 ScreenToWorld(Vec2 point) { return WorldToScreen().Inverse().Point(point); }
    /// Viewport points run from (0, 0) to (1, 1).
    static Vec2 WorldToViewport(Vec2 point) { return (point - ViewRect().min) / ViewRect().Size(); }
    static Vec2 ViewportToWorld(Vec2 point) { return ViewRect().min + point * ViewRect().Size(); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dm
