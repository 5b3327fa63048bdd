/*
 * Covers both boards in darkness except for one round window of light, which glides from stop to
 * stop along a path. Light() starts one long routine: the start effect, the fade of the darkness,
 * the onLit call, then an endless glide. Each move rebuilds the shadow meshes around the new
 * centre. The waits, the fade and the glide all take their time from MovingTime(), so a pause
 * holds them together. BuildTorch() resets the opacity, the fade flag and the window.
 */
#include "game/gameplay/play_area/torch.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "game/core/audio_names.hpp"
#include "game/gameplay/level/torch_path.hpp"
#include "game/gameplay/play_area/boards.hpp"

namespace dm {
namespace {

using torch_path::Radius;

constexpr float Speed = 0.8f;
constexpr float MaxOpacity = 0.85f, FadeSeconds = 0.75f;
constexpr float ShadowDelay = 0.5f, StartEffectSeconds = 1;
constexpr int CircleSteps = 48;

// Per axis, takes the side the ray heads for and divides the gap by the ray's speed along that
// axis; the smaller result is the side hit first. With half (5, 5), center (1, 0) and direction
// (1, 0), x gives (5 - 1) / 1 = 4. An axis the ray hardly moves along is skipped, which avoids
// dividing by almost zero.
float DistanceToViewportEdge(Vec2 center, Vec2 direction, Vec2 half) {
    float distance = std::numeric_limits<float>::infinity();
    for (const int axis : {0, 1}) {
        if (std::abs(direction[axis]) > 0.0001f)
            distance =
                std::min(distance, (std::copysign(half[axis], direction[axis]) - center[axis]) / direction[axis]);
    }
    return std::max(distance, 0.f);
}

/// A window less a circle: a spoke at even steps and towards each corner, and a quad between each two.
void CutCircle(MeshRenderer& mesh, Vec2 half, Vec2 center) {
    std::array<float, CircleSteps + 4> angles;
    int spokes = 0;
    // Starts at -Pi so that these angles share the range of atan2 below, and one sort puts all 52
    // spokes in order round the circle.
    for (; spokes < CircleSteps; ++spokes) angles[spokes] = 2 * Pi * spokes / CircleSteps - Pi;
    for (const Vec2& corner : {-half, Vec2(-half.x, half.y), half, Vec2(half.x, -half.y)}) {
        angles[spokes++] = std::atan2(corner.y - center.y, corner.x - center.x);
    }
    std::ranges::sort(angles);

    mesh.vertices.clear();
    mesh.triangles.clear();
    for (int i = 0; i < spokes; ++i) {
        const Vec2 direction(std::cos(angles[i]), std::sin(angles[i]));
        mesh.vertices.push_back({center + direction * Radius});
        mesh.vertices.push_back({center + direction * DistanceToViewportEdge(center, direction, half)});
        // Spoke i owns vertex 2i on the circle and 2i + 1 on the window's edge. The modulo joins
        // spoke 51 back to spoke 0 and closes the ring.
        const int here = 2 * i, next = 2 * ((i + 1) % spokes);
        mesh.triangles.insert(mesh.triangles.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
}

}  // namespace

void Torch::BuildTorch() {
    _lightTorch->SetActive(true);
    SetLightModeShadowOpacity(0);
    _lightModeShadowFadeInCompleted = false;
    UpdateLightModeWindow({});
}

void Torch::Light(Action onLit) {
    RestartRoutine(run_, StartLightModeAfterTorchModeEffectRoutine(std::move(onLit)));
}

Routine Torch::StartLightModeAfterTorchModeEffectRoutine(Action onLit) {
    PlaySound(Qor_PlayAreaAudioName::TorchModeSound);
    _torchModeStartEffectAnimator->SetActive(true);
    _torchModeStartEffectAnimator->Play(StartState);
    co_await WaitWhileMoving(ShadowDelay);

    UpdateLightModeWindow(Stop(0));
    BeginLightModeShadowsFadeIn();
    co_await WaitWhileMoving(StartEffectSeconds - ShadowDelay);

    _torchModeStartEffectAnimator->SetActive(false);
    // The darkness falls from nothing again unless it has fallen all the way.
    BeginLightModeShadowsFadeIn();
    onLit();
    for (size_t next = 1;; co_await NextFrame()) {
        const Vec2 way = Stop(next) - _lightModeCenter;
        const float distance = glm::length(way), step = Speed * MovingTime();
        // Lands exactly on a stop within reach, which also keeps a zero distance out of the
        // division. While paused the step is 0, so the light stays put.
        UpdateLightModeWindow(distance <= step ? Stop(next++) : _lightModeCenter + way * (step / distance));
    }
}

float Torch::MovingTime() const {
    return _lightModeMovementPaused ? 0 : Time::Delta();
}

Routine Torch::WaitWhileMoving(float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += MovingTime()) co_await NextFrame();
}

void Torch::BeginLightModeShadowsFadeIn() {
    if (_lightModeShadowFadeInCompleted) return;
    SetLightModeShadowOpacity(0);
    RestartRoutine(_lightModeShadowFadeRoutine, FadeLightModeShadowsRoutine());
}

Routine Torch::FadeLightModeShadowsRoutine() {
    for (float elapsed = 0; elapsed < FadeSeconds; co_await NextFrame()) {
        // The last frame may pass FadeSeconds; the setter clamps the ratio to 1.
        elapsed += MovingTime();
        SetLightModeShadowOpacity(elapsed / FadeSeconds);
    }
    _lightModeShadowFadeInCompleted = true;
}

void Torch::SetLightModeShadowOpacity(float opacity) {
    opacity_ = Clamp01(opacity);
    for (const auto& shadow : _lightModeShadowMeshes) {
        shadow->SetActive(opacity_ > 0);
        shadow->color = Color::Black().WithAlpha(opacity_ * MaxOpacity);
    }
}

Vec2 Torch::Stop(size_t index) const {
    return torch_path::Stop(index, boards->ViewportSize());
}

void Torch::UpdateLightModeWindow(Vec2 center) {
    _lightModeCenter = center;
    for (const auto& shadow : _lightModeShadowMeshes) CutCircle(*shadow, boards->ViewportSize() / 2.f, center);
}

}  // namespace dm
