#pragma once

#include <vector>

#include "base/math.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Animator;
class Boards;
class MeshRenderer;

/// The darkness of `LightMode`, and the round window of light that glides over both boards.
class Torch : public Component {
public:
    static constexpr std::string_view StartState = "TorchModeStart";

    Ref<Boards> boards;
    /// One on each board, with its origin in the middle of the board's window.
    std::vector<Ref<MeshRenderer>> _lightModeShadowMeshes;
    Ref<Animator> _torchModeStartEffectAnimator;
    /// Shown in `LightMode` only.
    Ref<Node> _lightTorch;

    void BuildTorch();
    /// Plays the start effect, lets the darkness fall and sets the light off on its round; then calls `onLit`.
    void Light(Action onLit);
    /// Freezes the light, the start effect's timer and the fade.
    void SetLightModeMovementPaused(bool paused) { _lightModeMovementPaused = paused; }

    /// From the middle of a board's window.
    Vec2 Center() const { return _lightModeCenter; }

private:
    Routine StartLightModeAfterTorchModeEffectRoutine(Action onLit);
    Routine WaitWhileMoving(float seconds);
    void BeginLightModeShadowsFadeIn();
    Routine FadeLightModeShadowsRoutine();
    void SetLightModeShadowOpacity(float opacity);
    /// The part of this frame in which things move.
    float MovingTime() const;
    /// Where the light stands at a point of its path.
    Vec2 Stop(size_t index) const;
    void UpdateLightModeWindow(Vec2 center);

    RoutineHandle run_, _lightModeShadowFadeRoutine;
    Vec2 _lightModeCenter;
    float opacity_ = 0;
    bool _lightModeMovementPaused = false, _lightModeShadowFadeInCompleted = false;
};

}  // namespace dm
