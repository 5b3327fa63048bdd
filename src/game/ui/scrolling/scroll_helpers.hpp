#pragma once

#include <vector>

#include "base/math.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class ScrollView;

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

    void Update() override;

private:
    Vec2 temp;
};

/// Eases its node up and down after the first finger, on the Home tab.
class Qor_ScrollUpAndDown : public Component {
public:
    void Start() override;
    void Update() override;

private:
    double TimeSinceScriptStart = 0;
};

}  // namespace dm
