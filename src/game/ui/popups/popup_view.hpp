#pragma once

#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

class Button;
class CanvasGroup;

enum class Qor_SelectPopupAnimation {
    None,
    Scale,
    Fade,
    MoveTopToBottom,
    MoveBottomToTop,
    MoveLeftToRight,
    MoveRightToLeft
};

/// Base of the popups that the router opens. Once initialised, activating its node shows it. It animates in game time.
class Qor_PopupView : public Component {
public:
    Qor_SelectPopupAnimation popupAnim = Qor_SelectPopupAnimation::Scale;
    /// Whether the backdrop fades in, whatever the kind of animation.
    bool hasFadeAnim = true;
    float animationduration = 0.4f;
    /// The size at which the fading and moving kinds show.
    float PopupUpScale = 0.7f;
    Ref<Node> Popup;
    /// It may hold a canvas group, and a button for taps outside the popup.
    Ref<Node> Background;
    /// Optional.
    Ref<Button> CloseBtn;
    /// Whether the backdrop's button rests while the popup animates.
    bool IsBack = true;

    bool IsClosing = false, IsInitilized = false, isPopupOn = false;
    /// Where `Popup` rested when the popup was set up.
    Vec2 initialPopupPosition;

    /// A popup whose node has this tag stands in for its parent's own frame, which it hides as it is set up.
    static constexpr std::string_view CommonPanelTag = "CommonPanel";

    virtual void Initilized();
    virtual void Show();
    /// At once.
    virtual void Hide();
    /// Plays the out-animation, then hides.
    virtual void CloseClick();
    virtual void UpdatePopup() {}
    virtual void SaveData() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    // The out-animations return none when there is nothing to play.

    /// The pose in which it waits, hidden, to be shown.
    void PopupInitilized();
    void ShowPopup();
    Tween HidePopup();
    Tween NoAnim(bool IsShow);
    void ScaleUpPopupAnim();
    Tween ScaleDownPopupAnim();
    void FadeInPopupAnim();
    Tween FadeOutPopupAnim();
    /// The moving kinds, which enter from one side and leave by the other.
    Tween PopupMoveCenterAnim(Vec2 to);

    void RestBackBtn();
    void BackBtnOn() { SetBackBtn(true); }
    void SetBackBtn(bool interactable);

    Tween effect, backBtnRest_;
};

}  // namespace dm
