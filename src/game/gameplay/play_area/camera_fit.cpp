/*
 * Frames both boards in the part of the screen that a reference node on the canvas covers. A
 * refreshed banner or a changed screen size starts a routine that fits at once, waits until the
 * reference stops moving, and fits again. While the opening zoom runs, Frame only stores the new
 * bounds and AimReveal directs the zoom at them; LateUpdate applies them once the zoom is over.
 */
#include "game/gameplay/play_area/camera_fit.hpp"

#include "base/changes.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/game_delegates.hpp"
#include "game/gameplay/play_area/boards.hpp"
#include "game/ui/fitting/camera_fit.hpp"

namespace dm {
namespace {

// Its step notes the fit that it changes.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(BoardCameraFit));

constexpr int MostReadings = 20, AgreeingReadings = 3;
constexpr float PixelTolerance = 0.5f, Margin = 0.08f;

bool AreRectsClose(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::max(glm::abs(a.min - b.min), glm::abs(a.Size() - b.Size()));
    return std::max(apart.x, apart.y) <= PixelTolerance;
}

}  // namespace

void BoardCameraFit::OnEnable() {
    Qor_GameDelegates::onBannerAdViewRefresh.Add(*this, &BoardCameraFit::RequestCameraRefit);
}

void BoardCameraFit::OnDisable() {
    Qor_GameDelegates::onBannerAdViewRefresh.RemoveAll(*this);
}

void BoardCameraFit::LateUpdate() {
    // Applies the bounds that Frame held back during the zoom. Clearing the flag makes this happen
    // once per aimed zoom.
    if (revealed_ && !IsRevealing()) {
        Changes::Note();
        revealed_ = false;
        bounds->SetCameraBounds();
        Canvas::FitAll();
    }
    if (fittedScreen_ != Screen::Size()) {
        Changes::Note();
        RequestCameraRefit();
    }
}

void BoardCameraFit::ConfigureWorldCamera() {
    Frame(boards->Extent() + 2 * Margin, {{0, 0}, {1, 1}});
}

void BoardCameraFit::RequestCameraRefit() {
    // Recorded even when no routine starts, or LateUpdate would ask again every frame for the same
    // size.
    fittedScreen_ = Screen::Size();
    if (IsActiveAndEnabled()) RestartRoutine(_cameraFitRoutine, ApplyCameraFitAfterUiReady());
}

Routine BoardCameraFit::ApplyCameraFitAfterUiReady() {
    co_await EndOfFrame();
    FitCameraToReferenceRect();
    AimReveal();
    co_await Frames(2);

    Rect previous;
    // A reading that differs from the last starts the count at 1 again: A, B, B, B stops after the
    // fourth. A reference that never settles is fitted anyway after the last reading.
    for (int reading = 0, stable = 0; reading < MostReadings && stable < AgreeingReadings; ++reading) {
        co_await EndOfFrame();
        const Rect rect = ReferenceScreenRect();
        stable = AreRectsClose(rect, previous) ? stable + 1 : 1;
        previous = rect;
    }
    FitCameraToReferenceRect();
    AimReveal();
}

Rect BoardCameraFit::ReferenceScreenRect() const {
    return Camera::WorldToScreen().Bounds(_cameraFitReference->WorldRect());
}

void BoardCameraFit::FitCameraToReferenceRect() {
    const Rect rect = ReferenceScreenRect();
    const Rect part{rect.min / Screen::Size(), rect.max / Screen::Size()};
    // An empty reference keeps the former framing, since Frame divides by the size of the part.
    if (part.Width() > 0.001f && part.Height() > 0.001f) Frame(boards->Extent(), part);
}

// The boards, with the interface's share of the screen around them, must show; the spare room of the screen's other
// side is kept evenly about them.
void BoardCameraFit::Frame(Vec2 extent, const Rect& part) {
    const Vec2 shape(Screen::Aspect(), 1);
    // Boards of 5 by 10 in a part of full width and 0.8 of the height need 5 by 12.5. At an aspect
    // of 0.5 the height decides, being more than 5 / 0.5, and the view becomes 6.25 by 12.5.
    const Vec2 needed = extent / glm::min(part.Size(), Vec2(1)), view = std::max(needed.x / shape.x, needed.y) * shape;
    // The camera moves opposite to the part: with its centre at 0.4 of the height, the view rises
    // by a tenth of its height and the boards at the origin sink into the part.
    const Vec2 place = Vec2(0.5f) - part.Center();
    bounds->minAllowBounds = Rect::FromCenter(place * needed, needed);
    bounds->maxAllowBounds = Rect::FromCenter(place * view, view);
    if (!bounds->targetCameraToSet) {
        bounds->targetCameraToSet = Camera::Main();
        reveal_ = bounds->targetCameraToSet->GetNode().Get<Qor_CAMHelper2>();
    }
    // Setting the camera now would disturb the running zoom, so the bounds wait for LateUpdate.
    if (IsRevealing()) return;
    bounds->SetCameraBounds();
    Canvas::FitAll();
}

bool BoardCameraFit::IsRevealing() const {
    return reveal_ && reveal_->IsEnabled() && bounds->minAllowBoundObjects[1];
}

// The zoom widens about the centre of the framing, and ends a step before it, so that the fit is its last step.
void BoardCameraFit::AimReveal() {
    if (!IsRevealing()) return;
    bounds->targetCameraToSet->GetNode().SetPosition(bounds->maxAllowBounds.Center());
    bounds->SetSpriteCameraBoundObjects();
    bounds->minAllowBoundObjects[1]->SetActive(true);
    revealed_ = true;
}

}  // namespace dm
