#pragma once

#include <string>
#include <vector>

#include "base/math.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Image;
class Skeleton;
class SpriteRenderer;

/// Shows sprites in turn while it is enabled, on a renderer, an image or both.
class Qor_FramesScript : public Component {
public:
    Ref<SpriteRenderer> MySpriteRenderer;
    Ref<Image> MyImageUI;
    /// Seconds a frame.
    float Speed = 0.1f;
    std::vector<Sprite> Framesss;
    bool IsLoopingAnimation = false;

    void OnEnable() override { StartRoutine(DoFramesAnimation()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine DoFramesAnimation();
};

/// A loop of sprites on an image, which is started and stopped by hand.
class Qor_UIImageFrameAnimation : public Component {
public:
    Ref<Image> targetImage;
    std::vector<Sprite> frameAnimationSprites;
    bool isPlayOnEnable = false;
    /// Loops a second.
    float animationSpeed = 1;

    void PlayFrameAnimation() { RestartRoutine(loop_, Loop()); }
    void StopFrameAnimation() { loop_.Stop(); }

    void OnEnable() override;

private:
    Routine Loop();

    RoutineHandle loop_;
};

/// Turns its node steadily. About x or y, a flat thing is seen to narrow and flip.
class Qor_RotateAround : public Component {
public:
    enum class RotationAxis { X, Y, Z };
    /// The first takes one fixed step a frame, whatever the time scale.
    enum class RotationAnimationType { UnscaledDeltaTime, DeltaTime };

    RotationAxis rotationAxis = RotationAxis::Z;
    RotationAnimationType rotationAnimationType = RotationAnimationType::DeltaTime;
    /// Degrees a second.
    float rotationSpeed = 0;

    void Awake() override;
    void Update() override;

private:
    Vec2 fullScale_{1};
    float angle = 0;
};

/// Turns its node by five times `speed` degrees a second.
class Qor_MyDancingRotator : public Component {
public:
    float speed = 1;

    void Update() override;
};

/// Plays a figure's entrance whenever it is enabled, and then loops its idle animation.
class Qor_SkeletonGraphicPlayOnceThenIdle : public Component {
public:
    Ref<Skeleton> skeletonGraphic;
    /// Either may be empty.
    std::string introAnimation = "animation", idleAnimation = "idle";
    float idleDelay = 0;

    void PlaySequence();
    void PlayIdleLoop();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnimationComplete(const std::string& animation);
    Routine PlayAfter(Wait wait, void (Qor_SkeletonGraphicPlayOnceThenIdle::*play)());

    RoutineHandle playRoutine;
};

/// A figure that switches itself off at the end of any animation.
class Qor_jellySpineController : public Component {
public:
    Ref<Skeleton> jellyspine;

    void PlayInstantJellyAnim(std::string_view animation);

    void OnEnable() override;

private:
    void HandleEvent() { SetActive(false); }
};

}  // namespace dm
