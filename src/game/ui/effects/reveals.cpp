/*
 * Reveals images and nodes through tween sequences, by fading or by growing them from nothing.
 * Both pop-ins first stop what is running and set the scales to zero, then start each node a fixed
 * delay after the one before, so that their growth overlaps.
 */
#include "game/ui/effects/reveals.hpp"

#include "engine/render/drawable.hpp"
#include "engine/scene/node.hpp"

namespace dm {

void Qor_ImageFadeInAnimation::OnPlayImageFadeAnimation(
    Ref<Drawable> targetImage, float startAlpha, float endAlpha, float fadeTime, Action onOver) {
    targetImage->SetAlpha(startAlpha);
    tweenSeq = Sequence(*this)
                   .Append(tween::Fade(targetImage, endAlpha, fadeTime < 0 ? fadeInTime : fadeTime))
                   .OnComplete(std::move(onOver));
}

void Qor_ObjectsPopInUIAnimation::OnPlayObjectsPopInAnimation(const Nodes& objects, Action onOver) {
    OnResetOnlyPopInAnimation(objects);
    OnPlayOnlyPopInAnimation(objects, std::move(onOver));
}

void Qor_ObjectsPopInUIAnimation::OnResetOnlyPopInAnimation(const Nodes& objects) {
    // Old tweens must stop before the scale is set, or they would go on writing over the zero.
    running_.Kill();
    for (const auto& object : objects) {
        tween::Kill(*object);
        object->SetScale(0);
    }
}

void Qor_ObjectsPopInUIAnimation::OnPlayOnlyPopInAnimation(const Nodes& objects, Action onOver) {
    running_ = Sequence(*this).OnComplete(std::move(onOver));
    // With the default times the first node grows from 0 to 0.4 seconds and settles by 0.8, while
    // the second starts at 0.3 and settles by 1.1.
    for (float start = 0; const auto& object : objects) {
        running_.Insert(start, tween::Scale(object, maxScale, objectAnimationInTime))
            .Insert(start + objectAnimationInTime, tween::Scale(object, normalScale, objectAnimationInTime));
        start += delayBetweenTwoObjects;
    }
}

void Qor_AnimateObjectsOnInit::AnimatePanelObjects() {
    constexpr float Stagger = 0.075f, StepSeconds = 0.2f;

    SetPanelObjectsSizeZero();
    for (size_t i = 0; i < PanelObjectsForAnimation.size(); ++i) {
        const Ref<Node>& object = PanelObjectsForAnimation[i];
        if (!object) continue;
        // The delay comes from the place in the list, skipped parts included: the third part waits
        // 0.15 seconds. The four steps then take 0.3, 0.29, 0.28 and 0.2 seconds.
        const Tween pop = Sequence(*this).Unscaled().Eased(CustomEase).Pause(Stagger * static_cast<float>(i));
        for (size_t step = 0; step < ScaleSequence.size(); ++step)
            pop.Append(tween::Scale(object, ScaleSequence[step], TimeOffsets[step] + StepSeconds));
    }
}

void Qor_AnimateObjectsOnInit::SetPanelObjectsSizeZero() {
    tween::Kill(*this);
    for (const auto& object : PanelObjectsForAnimation) {
        if (object) object->SetScale(0);
    }
}

}  // namespace dm
