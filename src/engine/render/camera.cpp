/*
 * Keeps one main camera and derives the world-to-screen transform from its view, falling back to
 * the origin and the default size when there is none.
 */
#include "engine/render/camera.hpp"

#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"

namespace dm {
namespace {

Ref<Camera> mainCamera;

}  // namespace

Ref<Camera> Camera::Main() {
    return mainCamera;
}

void Camera::OnEnable() {
    mainCamera = this;
}

void Camera::OnDisable() {
    // Disabling a camera already replaced changes nothing; disabling the main one does not bring
    // an earlier one back.
    if (mainCamera == this) mainCamera = nullptr;
}

Rect Camera::ViewRect() {
    const float height = 2 * (mainCamera ? mainCamera->orthographicSize : DefaultSize);
    return Rect::FromCenter(
        mainCamera ? mainCamera->GetNode().Position() : Vec2(), {height * Screen::Aspect(), height});
}

Affine Camera::WorldToScreen() {
    const Rect view = ViewRect();
    const float pixelsPerUnit = Screen::Height() / view.Height();
    return Affine::From(-view.min * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

}  // namespace dm
