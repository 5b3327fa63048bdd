/*
 * Plays a popup panel's opening and closing, and ties both to a switch node. Enabling
 * Qor_PopOnOffHelper registers it for the back key, activates the panel and calls InAnimation;
 * switching its node off calls OutEffectAnim. The panel is deactivated only at the end of the
 * closing, so it can outlast its switch, and opening again in that time cuts the closing short.
 * The panel's tweens belong to the component and the backdrop's to the backdrop, so each set is
 * killed on its own.
 */
#include "game/ui/popups/in_out_pop.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/debug_file.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/popups/back_key.hpp"
#include "game/ui/popups/wobble.hpp"

namespace dm {
namespace {

constexpr float BackdropTime = 0.5f, FadeOutTime = 0.5f, ShrinkTime = 0.08f, SlideInTime = 0.5f, SlideOutTime = 0.3f;

}  // namespace

void Qor_IN_OUT_Pop::OnEnable() {
    canvasGroup = GetNode().GetOrAdd<CanvasGroup>();
    ResetPose();
}

void Qor_IN_OUT_Pop::ResetPose() {
    // Must come first: a tween still running would overwrite the values set below.
    tween::Kill(*this);
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
    GetNode().SetScale(1);
    for (const auto& inner : JustInsideAnimation) inner->SetScale(1);
    // Holds a value only after a slide has recorded it, so panels that never slid are left where
    // they are.
    if (mainOriginalPosition) GetNode().SetAnchoredPosition(*mainOriginalPosition);
    if (outsideOriginalPosition) OutSideParentObject->SetAnchoredPosition(*outsideOriginalPosition);
}

void Qor_IN_OUT_Pop::InAnimation() {
    using enum PopUpAnimationType;
    if (PlayPopUpSound) PlaySound(Qor_AudioName::UiPopupOpen);
    canvasGroup = GetNode().GetOrAdd<CanvasGroup>();
    // Needed although OnEnable does the same: a panel still playing its closing is already active,
    // so activating it again does not run OnEnable.
    ResetPose();
    if (OutSideParentObject) OutSideParentObject->SetScale(1);

    const bool atOnce = popUpAnimationType == NO_ANIMATION || popUpAnimationType == ONLY_FADE_ANIMATION;
    DoBlackImageAnimIn(atOnce);
    if (atOnce) return;
    if (OutSideParentObject) OutSideParentObject->SetActive(true);
    popUpAnimationType == SLIDE_ANIMATION ? SlideIn() : PopIn();
}

void Qor_IN_OUT_Pop::OnlyPanelEffect() {
    if (!IsJustInsideAnimation) OnlyPanelMildScaleEffect(*this, GetNode()).Unscaled();
}

void Qor_IN_OUT_Pop::PopIn() {
    OnlyPanelEffect();
    if (!OutSideParentObject) return;
    // Grows from 0.49 past full size to 1.15 in 0.2 seconds, then settles at 1 in another 0.13.
    OutSideParentObject->SetScale(0.49f);
    Sequence(*this)
        .Unscaled()
        .Append(tween::Scale(OutSideParentObject, 1.15f, 0.2f))
        .Append(tween::Scale(OutSideParentObject, 1, 0.13f));
}

Vec2 Qor_IN_OUT_Pop::SlideOffset() const {
    // Indexed by SlideDirection, so the order must match LEFT, RIGHT, BOTTOM, TOP. With a root
    // size of 1080 by 1920, BOTTOM gives (0, -1920), one full screen down.
    constexpr Vec2 Sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    return Sides[static_cast<int>(slideDirection)] * Canvas::RootSize();
}

void Qor_IN_OUT_Pop::SlideIn() {
    const auto slide = [this](Node& node, std::optional<Vec2>& rest) {
        // Read before the node is moved away. ResetPose has already put a node from an interrupted
        // slide back at rest, so repeated openings do not make it drift.
        rest = node.AnchoredPosition();
        node.SetAnchoredPosition(*rest + SlideOffset());
        tween::MoveAnchored(node, *rest, SlideInTime).Eased(Ease::OutCubic).Unscaled().OwnedBy(*this);
    };
    slide(GetNode(), mainOriginalPosition);
    if (OutSideParentObject) slide(*OutSideParentObject, outsideOriginalPosition);
}

void Qor_IN_OUT_Pop::DoBlackImageAnimIn(bool atOnce) {
    ui_hooks::screenUncovered(false);
    if (!BlackBG) return;
    // Stops a fade-out left from an earlier closing, whose completion would switch the backdrop
    // off under the new popup.
    tween::Kill(*BlackBG);
    BlackBG->SetActive(true);
    BlackBG->raycastTarget = true;
    if (atOnce) return BlackBG->SetAlpha(BGEndAplhaValue);
    tween::Fade(BlackBG, BGEndAplhaValue, BackdropTime).Unscaled();
}

void Qor_IN_OUT_Pop::DoBlackImageAnimOut() {
    ui_hooks::screenUncovered(true);
    if (!BlackBG) return;
    tween::Kill(*BlackBG);
    BlackBG->raycastTarget = false;
    // Captures the backdrop and not the component, because this fade takes 0.5 seconds and the
    // panel may be gone long before, after 0.08 in the default kind.
    tween::Fade(BlackBG, 0, BackdropTime).Unscaled().OnComplete([backdrop = BlackBG] { backdrop->SetActive(false); });
}

void Qor_IN_OUT_Pop::OutEffectAnim() {
    if (PlayPopUpSound) PlaySound(Qor_AudioName::UiPopupClose);
    DoBlackImageAnimOut();
    tween::Kill(*this);
    canvasGroup = GetNode().GetOrAdd<CanvasGroup>();
    canvasGroup->interactable = false;

    if (IsJustInsideAnimation) return ShrinkInside();
    // Closes within this call and asks for no ad, unlike the animated kinds.
    if (popUpAnimationType == PopUpAnimationType::NO_ANIMATION) return FinishClosing(false);
    Leave().Unscaled().OnComplete([this] { FinishClosing(true); });
}

void Qor_IN_OUT_Pop::ShrinkInside() {
    constexpr float SwellTime = 0.03f;
    // The fade waits for the swell: it starts at 0.03 seconds and ends at 0.11.
    const Tween shrink = Sequence(*this).Unscaled().Insert(SwellTime, tween::Fade(canvasGroup, 0, ShrinkTime));
    for (const auto& inner : JustInsideAnimation) {
        if (inner->IsActiveInHierarchy()) shrink.Insert(0, PopAway(*this, *inner, SwellTime));
    }
    shrink.OnComplete([this] { SetActive(false); });
}

Tween Qor_IN_OUT_Pop::Leave() {
    const Tween leave = Sequence(*this);
    const auto slide = [&](Ref<Node> node) {
        // Relative, so the offset counts from where the node stands now, even if it is closed
        // before its slide in has ended.
        leave.Join(tween::MoveAnchored(node, SlideOffset(), SlideOutTime).Relative().Eased(Ease::InCubic));
    };
    switch (popUpAnimationType) {
        case PopUpAnimationType::ONLY_FADE_ANIMATION: return leave.Join(tween::Fade(canvasGroup, 0, FadeOutTime));
        case PopUpAnimationType::SLIDE_ANIMATION:
            slide(GetNode());
            if (OutSideParentObject) slide(OutSideParentObject);
            return leave.Join(tween::Fade(canvasGroup, 0, SlideOutTime));
        default:
            // Runs beside the sequence instead of joining it, so it does not hold back
            // FinishClosing.
            if (OutSideParentObject) PopAway(*this, *OutSideParentObject).Unscaled();
            return leave.Join(tween::Scale(GetNode(), 0.3f, ShrinkTime)).Join(tween::Fade(canvasGroup, 0, ShrinkTime));
    }
}

// The panel goes first, so that a close action may open it again.
void Qor_IN_OUT_Pop::FinishClosing(bool mayShowAd) {
    SetActive(false);
    if (OutSideParentObject) OutSideParentObject->SetActive(false);
    CallIfSet(CloseAction);
    // Comes after the close action, so a CanStopAdForOneClose set there still counts for this
    // closing.
    if (mayShowAd) ShowAds();
}

void Qor_IN_OUT_Pop::ShowAds() {
    if (!isIntertialPlayOnClosePopup || Scenes::Get().ActiveName() != "LevelScene") return;
    // The exchange uses up the permission to skip one ad. It is reached only in the level scene
    // with interstitials on, so closings elsewhere leave the flag set.
    if (ui_hooks::showsInterstitialsOnPopups() && !std::exchange(CanStopAdForOneClose, false))
        ui_hooks::interstitialWanted();
}

void Qor_PopOnOffHelper::TryToClose() {
    if (Qor_BackButtonEventEmitter::MayClose(lastOrderTime)) CallIfSet(OnTryClose);
}

void Qor_PopOnOffHelper::OnEnable() {
    const Node& node = GetNode();
    lastOrderTime = Time::FrameCount();
    if (const Ref<Canvas> layer = node.GetInParents<Canvas>()) layer->BringToFront();
    Qor_BackButtonEventEmitter::PanelOpen(*this);
    instance->SetActive(true);
    // What wakes with the panel may have closed it already.
    if (!IsActiveAndEnabled()) return;
    instance->InAnimation();
    ui_hooks::popupOpened(node.InstanceId());
    // Building or sending the screen name may throw; the error is logged, and the popup stays
    // open.
    try {
        ui_hooks::screenShown(node.name + "_" + (node.Parent() ? node.Parent()->name : ""));
    } catch (const std::exception& error) {
        Qor_DebugFile::DebugErrorMsg("Erroe : :: : :: :" + std::string(error.what()));
    }
}

void Qor_PopOnOffHelper::OnDisable() {
    Qor_BackButtonEventEmitter::PanelClose(*this);
    // A popup that goes with its scene has nothing to play.
    if (!IsActiveSelf()) instance->OutEffectAnim();
    ui_hooks::popupClosed(GetNode().InstanceId());
}

}  // namespace dm
