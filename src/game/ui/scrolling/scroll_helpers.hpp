#pragma once

#include <vector>

#include "base/math.hpp"
#include "engine/input/input.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Canvas;
class Pager;
class ScrollView;

/// Keeps the home pages as wide as their view once they show and after a banner changes the room left to them. The
/// last request stands in for those before it.
class ScrollSnapItemUpdater : public Component {
public:
    Ref<Pager> scrollSnap;

    void UpdateListItemsSize();
    void UpdateListItemsSizeWithDelay(float seconds = 1);

    void Start() override { UpdateListItemsSize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { refresh_.Stop(); }

private:
    RoutineHandle refresh_;
};

/// Lets a strip of buttons scroll, and shows its hints, only while it holds enough of them.
class Qor_ButtonScrollEnabler : public Component {
public:
    Ref<ScrollView> Scroller;
    std::vector<Ref<Node>> ScrollLines;
    int ButtonsRequiredForScollEnable = 0;
    Ref<Node> ButtonsParent;

    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

private:
    void CheckButtonOnOff();
};

/// Drifts its node's tiled image endlessly, in real time. The node overhangs its clip by a tile on every side.
class Qor_RawImageAnimation : public Component {
public:
    explicit Qor_RawImageAnimation(Vec2 tilesPerSecond) : moveSpeedForAxis(tilesPerSecond) {}

    Vec2 moveSpeedForAxis;

    void Start() override;
    void Update() override;

private:
    Vec2 temp;
    /// Its page's, hidden while another page shows.
    Ref<Canvas> canvas_;
};

/// Lowers its node after the first finger, on the Home tab, as a camera that rises over it would: a drag down
/// shows more of what is above, and a drag up brings it back to rest.
class Qor_ScrollUpAndDown : public Component {
public:
    float speed = 0.1f;

    void Start() override;
    void Update() override;

    void TouchBegin();
    void TouchMoved();
    void TouchEnded() { IsTouchEnded = true; }

    /// How far the camera has risen, in canvas units: from 0, at rest, to 5000.
    float Height() const;

private:
    Touch MyTouch;
    /// Upwards, of the camera.
    float CurrVelocity = 0;
    bool IsTouchEnded = true;
    /// Where the finger came down.
    float TouchDifference = 0;
    double ShortSwipeDuration = 0, TimeSinceScriptStart = 0;
};

}  // namespace dm
