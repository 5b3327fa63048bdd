/*
 * Moves sprites, nodes and animated figures over time. The sprite loops are routines that wait
 * between frames, while the rotators add a small turn on each update. The entrance of a figure
 * runs on events: a frame after enabling it starts the intro, whose completion starts the idle
 * loop after a delay. Both waits share one routine handle, so disabling stops whichever is
 * pending.
 */
#include "game/ui/effects/motions.hpp"

#include <cmath>

#include "base/log.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/image.hpp"

namespace dm {

using IntroThenIdle = Qor_SkeletonGraphicPlayOnceThenIdle;

Routine Qor_FramesScript::DoFramesAnimation() {
    // The frames are shown at least once. A looping routine with no frames must end here, because
    // it would otherwise spin without ever reaching a wait.
    do {
        for (size_t i = 0; i < Framesss.size(); ++i) {
            if (MySpriteRenderer) MySpriteRenderer->sprite = Framesss[i];
            if (MyImageUI) MyImageUI->sprite = Framesss[i];
            co_await Seconds(Speed);
        }
    } while (IsLoopingAnimation && !Framesss.empty());
}

void Qor_UIImageFrameAnimation::OnEnable() {
    if (isPlayOnEnable) PlayFrameAnimation();
}

Routine Qor_UIImageFrameAnimation::Loop() {
    // An empty list ends the loop before anything is divided by its count, which is read again for
    // each frame.
    for (size_t i = 0; !frameAnimationSprites.empty(); ++i) {
        const size_t count = frameAnimationSprites.size();
        // One loop lasts 1 / animationSpeed seconds, shared among the sprites: at speed 2 with 5
        // sprites, each shows for 0.1 seconds.
        const float interval = 1 / animationSpeed / static_cast<float>(count);
        if (i % count == 0) {
            LogInfo("callleeeddd");
            LogInfo("Time : {}", interval);
        }
        targetImage->sprite = frameAnimationSprites[i % count];
        co_await Seconds(interval);
    }
}

void Qor_RotateAround::Awake() {
    fullScale_ = GetNode().Scale();
}

void Qor_RotateAround::Update() {
    const float turn =
        rotationSpeed * (rotationAnimationType == RotationAnimationType::DeltaTime ? Time::Delta() : Time::FixedStep);
    if (rotationAxis == RotationAxis::Z) return GetNode().SetRotation(GetNode().Rotation() + turn);
    // The cosine of the angle is the share of the full size still seen: 0.5 at 60 degrees, 0 at
    // 90, and negative beyond that, which mirrors the node. Scaling from the size kept by Awake
    // stops the narrowing from building up.
    const float seen = std::cos(Radians(angle += turn));
    GetNode().SetScale(fullScale_ * (rotationAxis == RotationAxis::X ? Vec2(1, seen) : Vec2(seen, 1)));
}

void Qor_MyDancingRotator::Update() {
    constexpr float DegreesPerSecond = 5;
    GetNode().SetRotation(std::fmod(GetNode().Rotation() + DegreesPerSecond * speed * Time::Delta(), 360.0f));
}

void IntroThenIdle::OnEnable() {
    RestartRoutine(playRoutine, PlayAfter(NextFrame(), &IntroThenIdle::PlaySequence));
}

void IntroThenIdle::OnDisable() {
    playRoutine.Stop();
    if (skeletonGraphic) skeletonGraphic->onComplete.RemoveAll(*this);
}

Routine IntroThenIdle::PlayAfter(Wait wait, void (IntroThenIdle::*play)()) {
    co_await wait;
    (this->*play)();
}

// Each step does nothing without a figure.
void IntroThenIdle::PlaySequence() {
    if (!skeletonGraphic) return;
    // Without an intro there is no completion to wait for, so the idle loop starts now and
    // idleDelay is not applied.
    if (introAnimation.empty()) return PlayIdleLoop();
    skeletonGraphic->SetAnimation(introAnimation, false);
    skeletonGraphic->onComplete.AddOnce(*this, &IntroThenIdle::OnAnimationComplete);
}

void IntroThenIdle::OnAnimationComplete(const std::string& animation) {
    // Only the end of the intro leads on to the idle loop.
    if (!skeletonGraphic || animation != introAnimation) return;
    skeletonGraphic->onComplete.RemoveAll(*this);
    RestartRoutine(playRoutine, PlayAfter(Seconds(idleDelay), &IntroThenIdle::PlayIdleLoop));
}

void IntroThenIdle::PlayIdleLoop() {
    if (skeletonGraphic && !idleAnimation.empty()) skeletonGraphic->SetAnimation(idleAnimation, true);
}

void Qor_jellySpineController::OnEnable() {
    jellyspine->onComplete.AddOnce(*this, &Qor_jellySpineController::HandleEvent);
}

void Qor_jellySpineController::PlayInstantJellyAnim(std::string_view animation) {
    jellyspine->SetAnimation(animation, false);
}

}  // namespace dm
