/*
 * Animates a popup and its children by feeding a linear 0 to 1 progress through curves. Enabling
 * the main popup shows its background, starts ShowChildren and scales the popup in; ClosePanel
 * runs the children out in reverse and then the popup itself. Animate does the work for both
 * directions and keeps one motion at a time in motion_, while showing and closing the children
 * share the children_ handle.
 */
#include "game/ui/popups/curve_popup.hpp"

#include <ranges>

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"

namespace dm {

void Qor_PopUpInOutAnimation::OnEnable() {
    if (!animateOnEnable) return;
    if (isMainPop) {
        if (backgroundBlackImage) backgroundBlackImage->SetActive(true);
        RestartRoutine(children_, ShowChildren());
    }
    AnimateIn();
}

void Qor_PopUpInOutAnimation::OnDisable() {
    motion_.Kill();
    if (isMainPop && backgroundBlackImage) backgroundBlackImage->SetActive(false);
}

void Qor_PopUpInOutAnimation::AnimateIn(Action onDone) {
    Animate(true, std::move(onDone));
}

void Qor_PopUpInOutAnimation::AnimateOut(bool deactivateSelf, Action onDone) {
    // The caller's action runs while the node is still active. On a node that is inactive in the
    // hierarchy Animate returns early, so neither the action nor the deactivation happens.
    Animate(false, [this, deactivateSelf, onDone] {
        CallIfSet(onDone);
        if (deactivateSelf) SetActive(false);
    });
}

void Qor_PopUpInOutAnimation::Animate(bool in, Action onDone) {
    if (!IsActiveInHierarchy()) return;
    const auto pose = [this, in](float t) {
        GetNode().SetScale(in ? Lerp(poUpStartScale, popUpEndScale, popUpAnimatonInCurve.Evaluate(t))
                              : Lerp(popUpEndScale, poUpStartScale, popUpAnimatonOutCurve.Evaluate(t)));
        if (!isMainPop || ignorBlackBG || !backgroundBlackImage) return;
        // The colours are not swapped for the way out, because the out curve itself runs from 1 to
        // 0: with an alpha of 0.8 it starts at 0.8 and ends at 0.
        backgroundBlackImage->color =
            Lerp(bgColor.WithAlpha(0), bgColor, (in ? bgAnimatonInCurve : bgAnimatonOutCurve).Evaluate(t));
    };
    // Takes the starting pose at once, so the node is not seen at its old size before the tween's
    // first step.
    pose(0);
    motion_.Kill();
    motion_ = tween::Progress(*this, in ? inSpeed : outSpeed, pose)
                  .Eased(Ease::Linear)
                  .Unscaled()
                  .OnComplete(std::move(onDone));
}

Routine Qor_PopUpInOutAnimation::ShowChildren() {
    for (const auto& child : SubChilds) child->SetActive(false);
    co_await NextFrame();
    for (const auto& child : SubChilds) {
        // The wait comes before each child, so with the default 0.08 the third appears about 0.24
        // seconds after the first frame's wait.
        co_await RealSeconds(ChildOnDelay);
        child->SetActive(true);
        child->AnimateIn();
    }
    onChildrenShown();
}

void Qor_PopUpInOutAnimation::ClosePanel() {
    if (isMainPop && IsActiveInHierarchy()) RestartRoutine(children_, CloseAll());
}

Routine Qor_PopUpInOutAnimation::CloseAll() {
    for (const auto& child : SubChilds | std::views::reverse) {
        // The children stay active at their end scale; ShowChildren switches them off at the next
        // showing. Their starts are one frame apart, and the popup follows without waiting for
        // them to finish.
        child->AnimateOut(false);
        co_await NextFrame();
    }
    AnimateOut(true);
}

}  // namespace dm
