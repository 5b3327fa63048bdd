#pragma once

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
    static inline Ref<Qor_CameraBoundSetter> Instance;

    Ref<Camera> targetCameraToSet;
    Rect minAllowBounds, maxAllowBounds;

    void SetCameraBounds();

    void Awake() override { Instance = this; }
};

/// Zooms the main camera out, a step a frame, until a `Qor_CamHelper` removes it.
class Qor_CAMHelper2 : public Component {
public:
    static inline bool IsResizeCam = true;

    void LateUpdate() override;
};

/// A marker that ends that zoom, and itself, when its node comes into view.
class Qor_CamHelper : public Component {
public:
    void Update() override;
};

}  // namespace dm
