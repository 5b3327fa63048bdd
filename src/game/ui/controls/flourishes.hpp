#pragma once

#include <functional>

#include "base/event.hpp"
#include "engine/input/pointer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/view.hpp"

namespace dm {

class Button;
class Particles;
class Text;

/// Squashes and stretches its node when that is pressed or clicked, in real time.
class Qor_NewButtonClickEffectScript : public Component, public PressHandler {
public:
    enum class ClickDetectType { None, OnClick, OnPointerDown };
    enum class ClickEffectType { ClickEffect2, ClickEffect1, ClickEffect3, ClickEffect4 };

    /// None is its own node.
    Ref<Node> AnimatableObject;
    ClickDetectType clickDetectType = ClickDetectType::OnClick;
    ClickEffectType ChoosenClickEffectType = ClickEffectType::ClickEffect2;

    void DirectPlayClickEffect();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
};

/// A padlock that opens with a glow and falls away.
class Qor_LockUnlockAnimation : public Component {
public:
    static View Layout(float size);

    Ref<Image> LockImage, UnlockImage, UnlockGlowImage;
    Ref<Node> RootObject;
    Ref<Particles> UnlockParticle;

    void PurformLockAnimation(Action PerformedCallback = {});
    /// Hides the padlock at its end, two seconds on.
    void PerformUnlockAnimation(Action PerformedCallback = {});

private:
    Tween Restart();
};

/// A "New" label whose letters hop in turn, until its button is clicked.
class Qor_NewIndicatorItem : public Component {
public:
    Ref<Text> label;
    /// Whether there is something unseen.
    std::function<bool()> myEventCondition;
    /// Records that it has been seen.
    Action onSeen;
    /// When the label comes up.
    Event<> onShown;
    Ref<Button> ListenOnButton;

    void OpenedMyPanel();

    void Start() override;

private:
    void AnimateText();
};

/// A glint that crosses its node's image every three seconds.
class Qor_StarSlideController : public Component {
public:
    bool CanPlay = true;

    /// Each step starts half a second later.
    void SetOrder(int order) { Order = order; }

    void Update() override;

private:
    int Order = 0;
    float MyTime = 0;
};

}  // namespace dm
