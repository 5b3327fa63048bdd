#pragma once

#include "base/math.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Boards;
class Qor_CameraBoundSetter;
class Qor_CAMHelper2;

/// Frames the two boards in the space that the interface leaves free. When the camera carries the opening zoom, the
/// framing waits for it: the zoom is aimed at the framing and ends at the marker in the corner of what must show.
class BoardCameraFit : public Component {
public:
    Ref<Boards> boards;
    /// Marks that space on the canvas.
    Ref<Node> _cameraFitReference;
    /// Places and sizes the camera. Its top-right marker, when it has one, ends the opening zoom.
    Ref<Qor_CameraBoundSetter> bounds;

    /// Shows both boards on the whole screen, which holds until a fit succeeds.
    void ConfigureWorldCamera();
    /// Fits now, and again once the interface has stopped moving.
    void RequestCameraRefit();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Routine ApplyCameraFitAfterUiReady();
    Rect ReferenceScreenRect() const;
    void FitCameraToReferenceRect();
    /// Shows `extent`, which lies about the world's origin, as large as fits in that part of the viewport.
    void Frame(Vec2 extent, const Rect& part);
    bool IsRevealing() const;
    void AimReveal();

    RoutineHandle _cameraFitRoutine;
    Vec2 fittedScreen_;
    Ref<Qor_CAMHelper2> reveal_;
    bool revealed_ = false;
};

}  // namespace dm
