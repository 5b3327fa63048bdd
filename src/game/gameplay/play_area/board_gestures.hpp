#pragma once

#include "base/math.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Boards;
struct Touch;

/// Turns the wheel, pinches and drags into zoom and pan, and remembers that they were not taps.
class BoardGestures : public Component {
public:
    Ref<Boards> boards;

    /// Whether the tap that is arriving only ended a gesture. Each finger of a pinch ends it once.
    bool ConsumeSuppressedTap();

    void Update() override;
    void OnDisable() override;

private:
    void Pinch(const Touch& first, const Touch& second);
    void Drag(const Touch& touch);

    Vec2 _beganPoint;
    float _pinchStartDistance = 0, _pinchStartZoom = 0;
    bool _pointerPressed = false;
    /// The taps to come that only end a gesture.
    int _suppressedTaps = 0;
};

}  // namespace dm
