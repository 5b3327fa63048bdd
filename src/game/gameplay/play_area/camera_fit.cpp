#include "game/gameplay/play_area/camera_fit.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/game_delegates.hpp"
#include "game/gameplay/play_area/boards.hpp"

namespace dm {
namespace {

constexpr int MostReadings = 20, AgreeingReadings = 3;
constexpr float PixelTolerance = 0.5f, Margin = 0.08f;

bool AreRectsClose(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::max(glm::abs(a.min - b.min), glm::abs(a.Size() - b.Size()));
    return std::max(apart.x, apart.y) <= PixelTolerance;
}

/// Shows `extent`, which lies about the world's origin, as large as fits in that part of the viewport.
void Frame(Vec2 extent, const Rect& part) {
    const Vec2 shape(Screen::Aspect(), 1);
    const Vec2 needed = extent / 2.f / (glm::min(part.Size(), Vec2(1)) * shape);
    Camera& camera = *Camera::Main();
    camera.orthographicSize = std::max(needed.x, needed.y);
    camera.GetNode().SetPosition((0.5f - part.Center()) * 2.f * camera.orthographicSize * shape);
    Canvas::FitAll();
}

}  // namespace

void BoardCameraFit::OnEnable() {
    Qor_GameDelegates::onBannerAdViewRefresh.Add(*this, &BoardCameraFit::RequestCameraRefit);
}

void BoardCameraFit::OnDisable() {
    Qor_GameDelegates::onBannerAdViewRefresh.RemoveAll(*this);
}

void BoardCameraFit::LateUpdate() {
    if (fittedScreen_ != Screen::Size()) RequestCameraRefit();
}

void BoardCameraFit::ConfigureWorldCamera() {
    Frame(boards->Extent() + 2 * Margin, {{0, 0}, {1, 1}});
}

void BoardCameraFit::RequestCameraRefit() {
    fittedScreen_ = Screen::Size();
    if (IsActiveAndEnabled()) RestartRoutine(_cameraFitRoutine, ApplyCameraFitAfterUiReady());
}

Routine BoardCameraFit::ApplyCameraFitAfterUiReady() {
    co_await EndOfFrame();
    FitCameraToReferenceRect();
    co_await Frames(2);

    Rect previous;
    for (int reading = 0, stable = 0; reading < MostReadings && stable < AgreeingReadings; ++reading) {
        co_await EndOfFrame();
        const Rect rect = ReferenceScreenRect();
        stable = AreRectsClose(rect, previous) ? stable + 1 : 1;
        previous = rect;
    }
    FitCameraToReferenceRect();
}

Rect BoardCameraFit::ReferenceScreenRect() const {
    return Camera::WorldToScreen().Bounds(_cameraFitReference->WorldRect());
}

void BoardCameraFit::FitCameraToReferenceRect() {
    const Rect rect = ReferenceScreenRect();
    const Rect part{rect.min / Screen::Size(), rect.max / Screen::Size()};
    if (part.Width() > 0.001f && part.Height() > 0.001f) Frame(boards->Extent(), part);
}

}  // namespace dm
