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

    /// Whether the tap that is arriving only ended a gesture. Asking clears it.
    bool ConsumeSuppressedTap() { return std::exchange(_dragConsumedTap, false); }

    void Update() override;
    void OnDisable() override;

private:
    void Pinch(const Touch& first, const Touch& second);
    void Drag(const Touch& touch);

    Vec2 _beganPoint;
    float _pinchStartDistance = 0, _pinchStartZoom = 0;
    bool _pointerPressed = false, _dragConsumedTap = false;
};

}  // namespace dm
