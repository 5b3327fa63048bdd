#include "game/ui/popups/popup_view.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/debug_file.hpp"
#include "game/ui/popups/wobble.hpp"

namespace dm {
namespace {

using enum Qor_SelectPopupAnimation;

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
    SetActive(false);
}

void Qor_PopupView::OnEnable() {
    if (!IsInitilized) return SetActive(false);
    if (!isPopupOn) Show();
}

void Qor_PopupView::Show() {
    if (!IsInitilized) {
        Qor_DebugFile::DebugNormalMsg("initilized: " + GetNode().name);
        Initilized();
    }
    isPopupOn = true;
    IsClosing = false;
    GetNode().GetOrAdd<CanvasGroup>().interactable = true;
    ShowPopup();
    RestBackBtn();
    SetActive(true);
}

void Qor_PopupView::CloseClick() {
    if (IsClosing) return;
    IsClosing = true;
    GetNode().GetOrAdd<CanvasGroup>().interactable = false;
    RestBackBtn();
    effect.Kill();
    effect = HidePopup();
    effect ? void(effect.OnComplete([this] { Hide(); })) : Hide();
}

void Qor_PopupView::Hide() {
    effect.Kill();
    isPopupOn = IsClosing = false;
    SetActive(false);
}

void Qor_PopupView::OnDisable() {
    if (!IsClosing) isPopupOn = false;
}

void Qor_PopupView::ShowPopup() {
    effect.Kill();
    effect = Sequence(*this);
    Popup->SetScale(popupAnim == None ? 1 : PopupUpScale);
    if (popupAnim != Fade) Popup->SetAnchoredPosition(EntryOf(popupAnim));

    if (popupAnim == Scale) effect.Join(OnlyPanelMildScaleEffect(*this, *Popup));
    if (EntryOf(popupAnim) != CenterPos) effect.Join(tween::MoveAnchored(Popup, CenterPos, animationduration));
    if (const Ref<CanvasGroup> backdrop = Background->Get<CanvasGroup>()) {
        const bool fades = popupAnim == Fade || (hasFadeAnim && popupAnim != None);
        backdrop->alpha = fades ? FadedAlpha : 1;
        effect.Join(tween::Fade(backdrop, 1, animationduration));
    }
}

/// None when there is nothing to play.
Tween Qor_PopupView::HidePopup() {
    if (popupAnim == None) return {};
    if (popupAnim == Scale) return PopAway(*this, *Popup);
    if (popupAnim != Fade) return tween::MoveAnchored(Popup, -EntryOf(popupAnim), animationduration).OwnedBy(*this);
    const Ref<CanvasGroup> backdrop = Background->Get<CanvasGroup>();
    return backdrop ? tween::Fade(backdrop, FadedAlpha, animationduration).OwnedBy(*this) : Tween();
}

void Qor_PopupView::RestBackBtn() {
    SetBackBtn(false);
    backBtnRest_.Kill();
    backBtnRest_ = tween::Delay(*this, animationduration, [this] { SetBackBtn(true); });
}

void Qor_PopupView::SetBackBtn(bool interactable) {
    if (const Ref<Button> button = Background->Get<Button>(); IsBack && button) button->SetInteractable(interactable);
}

}  // namespace dm
