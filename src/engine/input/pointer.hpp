#pragma once

#include "base/math.hpp"
#include "engine/render/drawable.hpp"

namespace dm {

/// Positions are in screen pixels.
struct PointerEvent {
    int id = 0;
    Vec2 position, delta, pressPosition;

    Vec2 WorldPosition() const;
    /// How far the pointer moved in this frame, in the node's own units.
    Vec2 DeltaIn(const Node& node) const;
};

// An event goes to the handlers on the node that was hit, or on the nearest parent that has an enabled one.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag takes the pointer away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the same node, however far it wandered, unless a `DragHandler` took it.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// Offered each new press below. One that is caught reaches no `PressHandler`, though it may still become a drag.
    virtual bool CatchPress() { return false; }
    /// A drag that is declined is offered to the next handler above.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// False passes the turn on to the next handler above.
    virtual bool OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Catches the pointer over its node's rectangle, and draws nothing.
class HitArea : public Drawable {
public:
    /// A smaller node catches the pointer a little beyond its edges, to make up `leastSize`.
    explicit HitArea(Vec2 leastSize = {}) : leastSize(leastSize) { raycastTarget = true; }

    Vec2 leastSize;

    Rect Bounds() const override;
};

}  // namespace dm
