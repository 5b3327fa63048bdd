/*
 * Shows and hides one popup with a choice of animations. Activating an initialised node leads
 * through OnEnable to Show, which sets the flags, poses the content and starts the entrance;
 * CloseClick plays the exit and ends in Hide, which deactivates the node. The flags isPopupOn and
 * IsClosing keep these paths from running twice, and effect holds the current animation, which is
 * killed before another takes its place. Initialisation has to come first, as a node activated
 * before it switches itself off again.
 */
#include "game/ui/popups/popup_view.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/core/debug_file.hpp"
#include "game/ui/popups/wobble.hpp"

namespace dm {
namespace {

using enum Qor_SelectPopupAnimation;

// Start points as anchored positions around the centre; the exit uses the same values negated.
constexpr Vec2 TopPos{0, 1100}, BottomPos{0, -1100}, LeftPos{-3000, 0}, RightPos{3000, 0}, CenterPos{0, 0};
constexpr float FadedAlpha = 0.1f;

/// A moving popup leaves on the opposite side.
Vec2 EntryOf(Qor_SelectPopupAnimation kind) {
    switch (kind) {
        case MoveTopToBottom: return TopPos;
        case MoveBottomToTop: return BottomPos;
        case MoveLeftToRight: return LeftPos;
        case MoveRightToLeft: return RightPos;
        default: return CenterPos;
    }
}

}  // namespace

void Qor_PopupView::Initilized() {
    IsInitilized = true;
    isPopupOn = false;
    if (CloseBtn) CloseBtn->onClick.AddOnce(*this, &Qor_PopupView::CloseClick);
    PopupInitilized();
    // Comes last, so the popup is left hidden in the waiting pose set up just before.
    SetActive(false);
}

void Qor_PopupView::PopupInitilized() {
    const Ref<CanvasGroup> backdrop = Background ? Background->Get<CanvasGroup>() : nullptr;
    // The same test as in ShowPopup, so the backdrop waits at the alpha from which it will fade.
    if (backdrop && (popupAnim == Fade || (hasFadeAnim && popupAnim != None))) backdrop->alpha = FadedAlpha;
    switch (popupAnim) {
        case Scale:
            Popup->SetAnchoredPosition(CenterPos);
            Popup->SetScale(0);
            break;
        case Fade: Popup->SetScale(PopupUpScale); break;
        default: Popup->SetAnchoredPosition(EntryOf(popupAnim)); Popup->SetScale(PopupUpScale);
    }
    initialPopupPosition = Popup->AnchoredPosition();

    Node* const parent = GetNode().Parent();
    if (GetNode().tag != CommonPanelTag || !parent) return;
    if (const Ref<Image> frame = parent->Get<Image>()) frame->SetEnabled(false);
    if (parent->Children().empty()) return;
    Node& first = parent->Child(0);
    if (const Ref<Image> image = first.Get<Image>()) image->SetEnabled(false);
    first.SetActive(false);
}

void Qor_PopupView::OnEnable() {
    if (!IsInitilized) return SetActive(false);
    // Show activates the node itself, which can bring control back here; isPopupOn is already true
    // by then, so the entrance is not started a second time.
    if (!isPopupOn) Show();
}

void Qor_PopupView::Show() {
    if (!IsInitilized) {
        Qor_DebugFile::DebugNormalMsg("initilized: " + GetNode().name);
        // Leaves the node inactive, which the SetActive at the end of Show makes good.
        Initilized();
    }
    isPopupOn = true;
    IsClosing = false;
    GetNode().GetOrAdd<CanvasGroup>().interactable = true;
    if (const Ref<Canvas> layer = GetNode().GetInParents<Canvas>()) layer->BringToFront();
    ShowPopup();
    RestBackBtn();
    SetActive(true);
}

void Qor_PopupView::CloseClick() {
    // Further taps during the exit are ignored, so it neither restarts nor hides twice.
    if (IsClosing) return;
    IsClosing = true;
    GetNode().GetOrAdd<CanvasGroup>().interactable = false;
    RestBackBtn();
    effect.Kill();
    effect = HidePopup();
    // An empty tween means there is nothing to wait for, as with None, or with Fade on a backdrop
    // without a canvas group, so the popup hides immediately.
    effect ? void(effect.OnComplete([this] { Hide(); })) : Hide();
}

void Qor_PopupView::Hide() {
    // Without this, an exit cut short by a direct Hide could still complete later and hide a new
    // showing.
    effect.Kill();
    isPopupOn = IsClosing = false;
    SetActive(false);
}

void Qor_PopupView::OnDisable() {
    // Covers a node switched off from outside: clearing the flag lets the next activation show the
    // popup again. During an exit the flag is left for Hide to clear.
    if (!IsClosing) isPopupOn = false;
}

void Qor_PopupView::ShowPopup() {
    effect.Kill();
    effect = Sequence(*this);
    switch (popupAnim) {
        case None: NoAnim(true); break;
        case Scale: ScaleUpPopupAnim(); break;
        case Fade: FadeInPopupAnim(); break;
        default:
            Popup->SetScale(PopupUpScale);
            // Set at every showing, because the last exit left the content on the opposite side.
            Popup->SetAnchoredPosition(EntryOf(popupAnim));
            effect.Join(PopupMoveCenterAnim(CenterPos));
    }
    // Every kind but None brings its backdrop in, so that none is left faded.
    if (const Ref<CanvasGroup> backdrop = Background->Get<CanvasGroup>()) {
        const bool fades = popupAnim == Fade || (hasFadeAnim && popupAnim != None);
        // A backdrop that does not fade starts at 1, so the tween below leaves it unchanged.
        backdrop->alpha = fades ? FadedAlpha : 1;
        effect.Insert(0, tween::Fade(backdrop, 1, animationduration));
    }
}

Tween Qor_PopupView::HidePopup() {
    switch (popupAnim) {
        case None: return NoAnim(false);
        case Scale: return ScaleDownPopupAnim();
        case Fade: return FadeOutPopupAnim();
        default:
            // It leaves from the middle, even when it is called back before it got there.
            Popup->SetAnchoredPosition(CenterPos);
            // MoveLeftToRight enters from x = -3000 and so leaves towards 3000.
            return PopupMoveCenterAnim(-EntryOf(popupAnim)).OwnedBy(*this);
    }
}

Tween Qor_PopupView::NoAnim(bool IsShow) {
    // This kind shows at full size and ignores PopupUpScale.
    Popup->SetScale(1);
    Popup->SetAnchoredPosition(CenterPos);
    // Closing, it hides at once, so only showing needs the backdrop.
    if (const Ref<CanvasGroup> backdrop = Background->Get<CanvasGroup>(); backdrop && IsShow) backdrop->alpha = 1;
    return {};
}

void Qor_PopupView::ScaleUpPopupAnim() {
    constexpr float Settle = 0.01f;
    Popup->SetAnchoredPosition(CenterPos);
    effect.Insert(Settle, OnlyPanelMildScaleEffect(*this, *Popup));
}

Tween Qor_PopupView::ScaleDownPopupAnim() {
    return PopAway(*this, *Popup);
}

void Qor_PopupView::FadeInPopupAnim() {
    // The backdrop fades in with every kind; the content only takes its size.
    Popup->SetScale(PopupUpScale);
}

Tween Qor_PopupView::FadeOutPopupAnim() {
    const Ref<CanvasGroup> backdrop = Background->Get<CanvasGroup>();
    // Fades down to 0.1 and not to 0; Hide then removes what remains in one step.
    return backdrop ? tween::Fade(backdrop, FadedAlpha, animationduration).OwnedBy(*this) : Tween();
}

Tween Qor_PopupView::PopupMoveCenterAnim(Vec2 to) {
    // Given no owner here: the entrance joins it to the owned sequence in effect, and the exit
    // sets the owner itself.
    return tween::MoveAnchored(Popup, to, animationduration);
}

void Qor_PopupView::RestBackBtn() {
    SetBackBtn(false);
    // Drops the timer of an earlier call. Opened at 0 and closed at 0.3 seconds with a duration of
    // 0.4, the old timer would enable the button at 0.4, in the middle of the exit; the new one is
    // due at 0.7.
    backBtnRest_.Kill();
    backBtnRest_ = tween::Delay(*this, animationduration, [this] { BackBtnOn(); });
}

void Qor_PopupView::SetBackBtn(bool interactable) {
    if (const Ref<Button> button = Background->Get<Button>(); IsBack && button) button->SetInteractable(interactable);
}

}  // namespace dm
