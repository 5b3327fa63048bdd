#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

/// Fades an image, and tells when it is done. An earlier fade is left running.
class Qor_ImageFadeInAnimation : public Component {
public:
    float fadeInTime = 0.8f;

    /// A negative `fadeTime` is `fadeInTime`.
    void OnPlayImageFadeAnimation(
        Ref<Drawable> targetImage, float startAlpha, float endAlpha, float fadeTime = -1, Action onOver = {});
    Tween GetRunningSequence() const { return tweenSeq; }

private:
    Tween tweenSeq;
};

/// Grows nodes from nothing, one after another, each a little too far and back.
class Qor_ObjectsPopInUIAnimation : public Component {
public:
    using Nodes = std::vector<Ref<Node>>;

    Nodes objectLists;
    float objectAnimationInTime = 0.4f, delayBetweenTwoObjects = 0.3f, maxScale = 1.1f, normalScale = 1;

    /// Both of the steps below.
    void OnPlayObjectsPopInAnimation(const Nodes& objects, Action onOver = {});
    void OnResetOnlyPopInAnimation(const Nodes& objects);
    void OnPlayOnlyPopInAnimation(const Nodes& objects, Action onOver = {});
    void OnResetOnlyPopInAnimation() { OnResetOnlyPopInAnimation(objectLists); }
    void OnPlayOnlyPopInAnimation(Action onOver) { OnPlayOnlyPopInAnimation(objectLists, std::move(onOver)); }

private:
    Tween running_;
};

/// A quicker, springier pop-in for the parts of a panel, in real time. A part that is none leaves a gap in the rhythm.
class Qor_AnimateObjectsOnInit : public Component {
public:
    /// The scales that each object passes through, and what each step takes beyond the first fifth of a second.
    static constexpr std::array ScaleSequence{1.15f, 0.98f, 1.02f, 1.f}, TimeOffsets{0.1f, 0.09f, 0.08f, 0.f};

    std::vector<Ref<Node>> PanelObjectsForAnimation;
    Ease CustomEase = Ease::Linear;

    void AnimatePanelObjects();
    void SetPanelObjectsSizeZero();
};

}  // namespace dm
