/*
 * Copies place or size from a target to a node, either each frame or when an event or a caller
 * asks. The size follower remembers the target's last size, so its polling and its event do work
 * only after a change, while a direct refresh skips that check.
 */
#include "game/ui/fitting/followers.hpp"

#include "base/changes.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/slider.hpp"

namespace dm {
namespace {

// Its step moves its node only through the node's setters.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(Qor_ContentFollower));

}  // namespace

void Qor_ContentFollower::UpdateContentFollower() {
    if (!targetRectTransform) return;
    if (followerType == FollowerType::ANCHORED_POSITION_FOLLOWER)
        GetNode().SetAnchoredPosition(targetRectTransform->AnchoredPosition() + offset);
    else
        GetNode().SetPosition(targetRectTransform->Position() + offset);
}

void Qor_ContentSizeFollower::OnRefresh() {
    if (!targetRectTransform) return;
    const auto follow = [](const std::optional<Rule>& rule, float target, float own) {
        // With a margin of 20 and a maximum of 130, a target of 120 gives 130, not 140.
        // `std::clamp` requires that `min` is not above `max`.
        return rule ? std::clamp(target + rule->extra, rule->min, rule->max) : own;
    };
    const Vec2 target = lastSavedSizeDelta = targetRectTransform->SizeDelta(), own = GetNode().SizeDelta();
    GetNode().SetSizeDelta({follow(width, target.x, own.x), follow(height, target.y, own.y)});
}

void Qor_ContentSizeFollower::ContentSizeFollower_onSizeChange() {
    if (targetRectTransform && targetRectTransform->SizeDelta() != lastSavedSizeDelta) OnRefresh();
}

void Qor_ContentSizeFollower::Update() {
    if (isUpdate) ContentSizeFollower_onSizeChange();
}

void Qor_ContentHeightSetter::OnSetObjectHeight() {
    if (!targetRectTransform) return;
    // The target's height may still wait on a pending layout, so that is settled before it is
    // read.
    LayoutGroup::Flush();
    GetNode().SetSizeDelta({GetNode().SizeDelta().x, targetRectTransform->Size().y + heightOffset});
}

void Qor_SizeDeltaFollower::Awake() {
    if (!myRect) myRect = GetNode();
}

void Qor_SizeDeltaFollower::Update() {
    if (!myRect || !targetSlider) return;
    const float value = targetSlider->NormalizedValue();
    const Vec2 min = myRect->AnchorMin(), max = myRect->AnchorMax();
    // A slider at 0.3 spans 0 to 0.3, or 0.3 to 1 when inverted.
    const float from = isInvert ? value : 0, to = isInvert ? 1 : value;
    // Anchors are written only when they differ, and the vertical ones are passed back unchanged.
    if (min.x != from || max.x != to) myRect->SetAnchors({from, min.y}, {to, max.y});
}

}  // namespace dm
