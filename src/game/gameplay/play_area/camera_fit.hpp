#pragma once

#include "base/math.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Boards;

/// Frames the two boards in the space that the interface leaves free.
class BoardCameraFit : public Component {
public:
    Ref<Boards> boards;
    /// Marks that space on the canvas.
    Ref<Node> _cameraFitReference;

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

    RoutineHandle _cameraFitRoutine;
    Vec2 fittedScreen_;
};

}  // namespace dm
