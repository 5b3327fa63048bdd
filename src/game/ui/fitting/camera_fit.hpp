#pragma once

#include <array>

#include "base/math.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Camera;

/// Gives a camera one size on phones and another on tablets. With no target it takes its node's, or the main one.
class Qor_SimpleAspectCameraSize : public Component {
public:
    Ref<Camera> targetCamera;
    float tabletAspectThreshold = 0.625f, phoneOrthographicSize = 8, tabletOrthographicSize = 9;
    bool applyOnEnable = true;

    bool IsTabletAspect() const;
    void ApplyCameraSize();

    void Awake() override { ApplyCameraSize(); }
    void OnEnable() override;

private:
    void EnsureCamera();
};

/// Shows all of one rectangle of the world and, as far as that allows, nothing beyond another.
class Qor_CameraBoundSetter : public Component {
public:
    using Markers = std::array<Ref<Node>, 2>;

    static inline Ref<Qor_CameraBoundSetter> Instance;

    Ref<Camera> targetCameraToSet;
    /// Must show whole.
    Rect minAllowBounds;
    /// Optional: put at the bottom-left and top-right corners of `minAllowBounds`.
    Markers minAllowBoundObjects;
    /// Nothing beyond it is shown, unless `minAllowBounds` needs it.
    Rect maxAllowBounds;
    Markers maxAllowBoundObjects;
    /// Optional: put at the corners of the camera's view.
    Markers boundObjects;

    void SetCameraBounds();
    /// Puts the markers of both rectangles at their corners.
    void SetSpriteCameraBoundObjects();

    float MinAllowAspect() const { return minAllowBounds.Width() / minAllowBounds.Height(); }
    float MaxAllowAspect() const { return maxAllowBounds.Width() / maxAllowBounds.Height(); }

    void Awake() override { Instance = this; }

private:
    /// Half the width of the view.
    float GetOrthoGraphicWidth() const;
    Rect View() const;
    void SetCameraBoundObjects();
    bool IsOutOfMinBound() const;
    bool IsOutOfMaxBoundHight(float& compensation) const;
    bool IsOutOfMaxBoundWidth(float& compensation) const;
    void FitHeight(float orthographicSize);
};

/// Zooms the main camera out, a step a frame, until a `Qor_CamHelper` removes it.
class Qor_CAMHelper2 : public Component {
public:
    static constexpr float Step = 0.2f;
    static inline bool IsResizeCam = true;

    void LateUpdate() override;
};

/// A marker that ends that zoom, and itself, when its node's drawing comes into view.
class Qor_CamHelper : public Component {
public:
    Ref<Camera> MyCam;
    Ref<Qor_CAMHelper2> Helper;

    void Awake() override;
    void Update() override;
};

}  // namespace dm
