#include "game/ui/fitting/camera_fit.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"

namespace dm {

bool Qor_SimpleAspectCameraSize::IsTabletAspect() const {
    return Screen::Aspect() >= tabletAspectThreshold;
}

void Qor_SimpleAspectCameraSize::EnsureCamera() {
    if (!targetCamera) targetCamera = GetNode().Get<Camera>();
    if (!targetCamera) targetCamera = Camera::Main();
}

void Qor_SimpleAspectCameraSize::ApplyCameraSize() {
    EnsureCamera();
    if (targetCamera)
        targetCamera->orthographicSize = IsTabletAspect() ? tabletOrthographicSize : phoneOrthographicSize;
}

void Qor_SimpleAspectCameraSize::OnEnable() {
    if (applyOnEnable) ApplyCameraSize();
}

void Qor_CameraBoundSetter::SetCameraBounds() {
    const float height = std::max(minAllowBounds.Height(), minAllowBounds.Width() / Screen::Aspect());
    const Rect view = Rect::FromCenter(minAllowBounds.Center(), {height * Screen::Aspect(), height});
    // A view that overhangs on both sides is pushed both ways, and so stays about where it is.
    const Vec2 compensation =
        glm::max(maxAllowBounds.min - view.min, Vec2(0)) + glm::min(maxAllowBounds.max - view.max, Vec2(0));
    targetCameraToSet->orthographicSize = height / 2;
    targetCameraToSet->GetNode().SetPosition(view.Center() + compensation);
}

void Qor_CAMHelper2::LateUpdate() {
    constexpr float Step = 0.2f;
    if (IsResizeCam) Camera::Main()->orthographicSize += Step;
}

void Qor_CamHelper::Update() {
    if (!Camera::ViewRect().Contains(GetNode().Position())) return;
    if (const auto zoom = Camera::Main()->GetNode().Get<Qor_CAMHelper2>()) {
        zoom->SetEnabled(false);
        zoom->DestroyComponent();
    }
    GetNode().Destroy();
}

}  // namespace dm
