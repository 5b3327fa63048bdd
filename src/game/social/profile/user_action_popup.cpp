/*
 * Opens a bubble of action buttons beside a node and closes it after a touch. ShowUserActionPopup
 * works in this component's space, with the screen's centre as origin: the sign of the target's
 * position picks the side, and static helpers turn that into a rotation, an offset and a shift. A
 * touch runs HidePopUp, which waits in CloseLater and then shrinks the bubble. Until the shrinking
 * ends mainParent stays active, and a new showing is ignored.
 */
#include "game/social/profile/user_action_popup.hpp"

#include "engine/routine/routine.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "game/core/audio_names.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/ui/controls/touch_detectors.hpp"
#include "game/ui/fitting/layout_refresher.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using Layout = InfoPopUpLayoutType;

/// Where `node` lies in the space of `space`.
Rect RectIn(const Node& space, const Node& node) {
    return space.LocalToWorld().Inverse().Bounds(node.WorldRect());
}

}  // namespace

float Qor_UserActionPopup::GetRotationAccordingToUIPosition(Vec2 point, InfoPopUpLayoutType layout) {
    if (layout == Layout::VERTICAL) return point.x < 0 ? 90 : 270;
    return point.y < 0 ? 180 : 0;
}

Vec2 Qor_UserActionPopup::GetScaleAccordingToUIPosition(Vec2 point) {
    return {point.x < 0 ? 1 : -1, point.y < 0 ? -1 : 1};
}

Vec2 Qor_UserActionPopup::BackgroundOffset(Vec2 point, Vec2 size, InfoPopUpLayoutType layout) {
    if (layout == Layout::VERTICAL) return {point.x < 0 ? size.x / 2 : -size.x / 2, 0};
    return {0, point.y < 0 ? size.y / 2 : -size.y / 2};
}

// Works on the axis across the opening direction, x for HORIZONTAL. With rect.min.x at -560 and
// safe.min.x at -500 it returns 60 in x. When both ends stick out, the lower end is the one
// aligned.
Vec2 Qor_UserActionPopup::SafeAreaShift(const Rect& rect, const Rect& safe, InfoPopUpLayoutType layout) {
    const int axis = layout == Layout::VERTICAL ? 1 : 0;
    Vec2 shift{};
    if (rect.min[axis] <= safe.min[axis])
        shift[axis] = safe.min[axis] - rect.min[axis];
    else if (rect.max[axis] >= safe.max[axis])
        shift[axis] = safe.max[axis] - rect.max[axis];
    return shift;
}

void Qor_UserActionPopup::ShowUserActionPopup(
    const std::vector<UserActionButton>& actions, const Node& target, InfoPopUpLayoutType layout) {
    if (mainParent->IsActiveSelf()) return;
    infoPopUpLayoutType = layout;
    tween::Kill(*mainParent);
    isIn = true;
    ResetInformation();
    PlaySound(Qor_AudioName::xmassPassRewardButtonTap, MyAudioPlayType::Frame);
    mainParent->SetActive(true);

    const Rect aim = RectIn(GetNode(), target);
    const Vec2 point = aim.Center();
    mainParent->SetLocalPosition(point);
    // The turn is that of a pointer that points up, and the art points down.
    mainPopUpTransform->SetRotation(GetRotationAccordingToUIPosition(point, layout) + 180);
    // The pointer stands on the element's edge, and the bubble beyond it.
    const Vec2 away = BackgroundOffset(point, {2, 2}, layout);
    // Half of the size 2 makes away a unit vector. A target of 100 by 60 below the centre gives
    // away (0, 1) and edge (0, 30 + 34) = (0, 64); above the centre it is (0, -64).
    const Vec2 edge = away * (glm::dot(glm::abs(away), aim.Size()) / 2 + TailLength);
    mainPopUpTransform->SetLocalPosition(edge);
    for (const UserActionButton& action : actions) {
        for (const MyButton& each : AllButtons) {
            if (each.buttonType != action.buttonType) continue;
            each.button->GetNode().SetActive(true);
            // The buttons outlive a showing, so the last action is removed before the new one is
            // added; otherwise one tap would run both.
            each.button->onClick.RemoveAll(*this);
            each.button->onClick.Add(*this, [run = action.buttonClickAction] {
                if (run) run();
            });
        }
    }

    // The set of visible buttons has changed and an earlier close left the scale at 0, so layout
    // and scale are put right before the background is measured.
    Qor_LayoutRefresher::RaiseOnLayoutRefresh();
    mainParent->SetScale(1);
    imageBgParent->SetLocalPosition(edge + BackgroundOffset(point, imageBgParent->Size(), layout));
    // Only the background shifts; the pointer keeps aiming at the target.
    const Vec2 shift = SafeAreaShift(RectIn(GetNode(), *imageBgParent), RectIn(GetNode(), *safeArea), layout);
    imageBgParent->SetLocalPosition(imageBgParent->LocalPosition() + shift);
    OnPlayPopInAnimation();
    inputTouchDetector->RegisterTouchAction(*this, &Qor_UserActionPopup::HidePopUp);
}

void Qor_UserActionPopup::ResetInformation() {
    for (const MyButton& each : AllButtons) each.button->GetNode().SetActive(false);
}

void Qor_UserActionPopup::OnPlayPopInAnimation() {
    mainParent->SetScale(0);
    Sequence(*mainParent)
        .Append(tween::Scale(mainParent, 1.1f, PopSeconds))
        .Append(tween::Scale(mainParent, 1, PopSeconds));
}

void Qor_UserActionPopup::OnPlayPopOutAnimation() {
    tween::Scale(mainParent, 0, PopSeconds).OnComplete([this] {
        if (!isIn) mainParent->SetActive(false);
    });
}

// hideCo_ stays set until the wait is over, so further touches neither restart the delay nor start
// a second close.
void Qor_UserActionPopup::HidePopUp() {
    if (hideCo_) return;
    hideCo_ = StartRoutine(CloseLater());
}

// The touch that taps an action also starts the close, and the action's own click still runs in that frame.
Routine Qor_UserActionPopup::CloseLater() {
    co_await RealSeconds(CloseDelay);
    // Cleared before the shrinking starts, because its end hides the bubble only while isIn is
    // false.
    isIn = false;
    inputTouchDetector->UnRegisterTouchAction(*this, &Qor_UserActionPopup::HidePopUp);
    tween::Kill(*mainParent);
    OnPlayPopOutAnimation();
    hideCo_ = {};
}

void Qor_UserActionPopup::OnDisable() {
    if (inputTouchDetector) inputTouchDetector->UnRegisterTouchAction(*this, &Qor_UserActionPopup::HidePopUp);
}

// The action runs at a later tap and holds the picture by reference, hence the Guard around it.
void OfferProfile(Qor_ProfilePictureController& picture) {
    const Ref<Qor_UserActionPopup> bubble = Qor_UserActionPopup::Instance;
    if (!bubble) return picture.OnButtonClick();
    bubble->ShowUserActionPopup(
        {{UserPossibleAction::view, Guard(picture, [&picture] { picture.OnButtonClick(); })}}, picture.GetNode());
}

}  // namespace dm
