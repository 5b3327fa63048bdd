#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

class CanvasGroup;
class Image;

enum class PopUpAnimationType { DEFAULT, MILD_SCALE, NO_ANIMATION, SLIDE_ANIMATION, ONLY_FADE_ANIMATION };

/// Brings its node, a popup's panel, in and out in real time, with the backdrop behind it.
class Qor_IN_OUT_Pop : public Component {
public:
    enum class SlideDirection { LEFT, RIGHT, BOTTOM, TOP };

    PopUpAnimationType popUpAnimationType = PopUpAnimationType::DEFAULT;
    SlideDirection slideDirection = SlideDirection::BOTTOM;
    bool PlayPopUpSound = true;
    /// Closes by shrinking only `JustInsideAnimation`, with no close action and no ad.
    bool IsJustInsideAnimation = false;
    std::vector<Ref<Node>> JustInsideAnimation;
    /// Optional: a decoration outside the panel that comes and goes with it.
    Ref<Node> OutSideParentObject;
    /// Optional. It lies outside the panel, and its node is active only while it shows.
    Ref<Image> BlackBG;
    float BGEndAplhaValue = 0.88f;
    bool isIntertialPlayOnClosePopup = false;
    bool CanStopAdForOneClose = false;

    /// Cuts short an out-animation, whose close action then does not run.
    void InAnimation();
    /// Ends by deactivating the panel, which takes no taps meanwhile.
    void OutEffectAnim();
    void SetCloseAction(Action action) { CloseAction = std::move(action); }
    void OnlyPanelEffect();

    void OnEnable() override;

private:
    void ResetPose();
    void DoBlackImageAnimIn(bool atOnce);
    void DoBlackImageAnimOut();
    void PopIn();
    void SlideIn();
    Tween Leave();
    void ShrinkInside();
    void FinishClosing(bool mayShowAd);
    void ShowAds();
    Vec2 SlideOffset() const;

    Action CloseAction;
    Ref<CanvasGroup> canvasGroup;
    /// Anchored positions, known from the first slide on.
    std::optional<Vec2> mainOriginalPosition, outsideOriginalPosition;
};

/// The switch of a popup, on a node of its own: activating that node opens the popup and deactivating it closes it.
class Qor_PopOnOffHelper : public Component {
public:
    Ref<Qor_IN_OUT_Pop> instance;
    /// What the back key does; usually the same as the close button.
    Action OnTryClose;

    void TryToClose();

    void OnEnable() override;
    void OnDisable() override;

private:
    int lastOrderTime = 0;
};

}  // namespace dm
