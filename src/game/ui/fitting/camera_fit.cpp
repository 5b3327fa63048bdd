/*
 * Sizes and places orthographic cameras. One component picks between two fixed sizes by the
 * screen's aspect; another fits the view round a rectangle that must show, then moves it without
 * resizing to keep within a larger one. The last two work as a pair: one enlarges the main
 * camera's view frame by frame, and the other stops it once its own drawing is in sight.
 */
#include "game/ui/fitting/camera_fit.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"

namespace dm {
namespace {

void Place(const Qor_CameraBoundSetter::Markers& markers, const Rect& rect) {
    if (markers[0]) markers[0]->SetPosition(rect.min);
    if (markers[1]) markers[1]->SetPosition(rect.max);
}

/// How far a view's span must move to be back inside the bounds' span, and whether it overhangs at all. A view that
/// overhangs on both sides is pushed both ways, and so stays about where it is.
bool PushInside(float viewMin, float viewMax, float min, float max, float& compensation) {
    compensation = 0;
    // A view from -6 to 6 in bounds from -5 to 20 gets +1, and so ends at -5 to 7.
    if (viewMin < min) compensation += min - viewMin;
    if (viewMax > max) compensation += max - viewMax;
    return viewMin < min || viewMax > max;
}

}  // namespace

bool Qor_SimpleAspectCameraSize::IsTabletAspect() const {
    // The aspect is width over height: at the default threshold of 0.625 a 3:4 screen (0.75)
    // counts as a tablet and a 9:16 one (0.5625) does not.
    return Screen::Aspect() >= tabletAspectThreshold;
}

// A camera set beforehand wins, then one on the same node, then the main one. What is found is
// kept, so later calls do not search again.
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

float Qor_CameraBoundSetter::GetOrthoGraphicWidth() const {
    // The orthographic size is half the view's height, so a size of 8 at an aspect of 0.5 gives a
    // half width of 4.
    return targetCameraToSet->orthographicSize * Screen::Aspect();
}

Rect Qor_CameraBoundSetter::View() const {
    return Rect::FromCenter(targetCameraToSet->GetNode().Position(),
        2.f * Vec2(GetOrthoGraphicWidth(), targetCameraToSet->orthographicSize));
}

void Qor_CameraBoundSetter::SetSpriteCameraBoundObjects() {
    Place(minAllowBoundObjects, minAllowBounds);
    Place(maxAllowBoundObjects, maxAllowBounds);
}

void Qor_CameraBoundSetter::SetCameraBoundObjects() {
    Place(boundObjects, View());
}

// True as soon as one side of the rectangle that must show lies outside the view.
bool Qor_CameraBoundSetter::IsOutOfMinBound() const {
    const Rect view = View();
    return minAllowBounds.min.x < view.min.x || minAllowBounds.max.x > view.max.x ||
           minAllowBounds.min.y < view.min.y || minAllowBounds.max.y > view.max.y;
}

bool Qor_CameraBoundSetter::IsOutOfMaxBoundHight(float& compensation) const {
    const Rect view = View();
    return PushInside(view.min.y, view.max.y, maxAllowBounds.min.y, maxAllowBounds.max.y, compensation);
}

bool Qor_CameraBoundSetter::IsOutOfMaxBoundWidth(float& compensation) const {
    const Rect view = View();
    return PushInside(view.min.x, view.max.x, maxAllowBounds.min.x, maxAllowBounds.max.x, compensation);
}

void Qor_CameraBoundSetter::FitHeight(float orthographicSize) {
    targetCameraToSet->orthographicSize = orthographicSize;
    SetCameraBoundObjects();
}

void Qor_CameraBoundSetter::SetCameraBounds() {
    Node& camera = targetCameraToSet->GetNode();
    // Centring comes first, since the checks below measure the view from where the camera stands.
    camera.SetPosition(minAllowBounds.Center());
    SetSpriteCameraBoundObjects();
    FitHeight(minAllowBounds.Height() / 2);
    // The height fit may cut off the sides on a narrow screen. A rectangle 10 wide and 16 high at
    // an aspect of 0.5 first gets size 8, a view only 8 wide; size 10 then shows all 10, with 20
    // in height.
    if (IsOutOfMinBound()) FitHeight(minAllowBounds.Width() / Screen::Aspect() / 2);
    float compensation = 0;
    // Each axis is corrected by itself, and the view's markers are placed again after each move
    // because they sit at its corners.
    if (IsOutOfMaxBoundHight(compensation)) {
        camera.SetPosition(camera.Position() + Vec2(0, compensation));
        SetCameraBoundObjects();
    }
    if (IsOutOfMaxBoundWidth(compensation)) {
        camera.SetPosition(camera.Position() + Vec2(compensation, 0));
        SetCameraBoundObjects();
    }
}

void Qor_CAMHelper2::LateUpdate() {
    // The step is per frame, not per second: 60 frames add 12 to the size.
    if (IsResizeCam && Camera::Main()) Camera::Main()->orthographicSize += Step;
}

void Qor_CamHelper::Awake() {
    MyCam = Camera::Main();
    // The lookup happens once, so the zoom component must already be on the main camera's node by
    // now.
    if (MyCam) Helper = MyCam->GetNode().Get<Qor_CAMHelper2>();
}

void Qor_CamHelper::Update() {
    const auto drawing = GetNode().Get<Drawable>();
    // The drawing's bounds are taken to world space to compare them with the view; a node without
    // a drawing just keeps waiting.
    if (!drawing || !GetNode().LocalToWorld().Bounds(drawing->Bounds()).Overlaps(Camera::ViewRect())) return;
    if (Helper) {
        // Switching it off first means that the zoom's end does not depend on when the removal
        // takes effect.
        Helper->SetEnabled(false);
        Helper->DestroyComponent();
    }
    GetNode().Destroy();
}

}  // namespace dm
