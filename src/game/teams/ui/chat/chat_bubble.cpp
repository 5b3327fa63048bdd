/*
 * Grows a chat bubble from half width to full size over 0.2 seconds each time it is enabled, and
 * swaps its background and decorations for a VIP sender. The tween, its flag and the node's scale
 * change together, so hiding the bubble readies it to grow again.
 */
#include "game/teams/ui/chat/chat_bubble.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"

namespace dm {
namespace {

constexpr Vec2 HalfWidth{0.5f, 1};
constexpr float GrowSeconds = 0.2f;

}  // namespace

void Qor_MsgBlockAnim::SetMsgBox(bool isVip) {
    IsVip = isVip;
    for (const Ref<Node>& decoration : VipObjects) {
        if (decoration) decoration->SetActive(isVip);
    }
    if (!BackImg || !NormalBox) return;
    // With fewer than two frames, a VIP sender keeps the normal background.
    BackImg->sprite = IsVip && VipFrames.size() > 1 ? VipFrames[1] : NormalBox;
    isSet = true;
}

// Only while it is to grow: one shown grown before its first frame keeps its size.
void Qor_MsgBlockAnim::Start() {
    if (s) GetNode().SetScale(HalfWidth);
}

void Qor_MsgBlockAnim::ShowGrown() {
    s.Kill();
    hasSequence = true;
    GetNode().SetScale(Vec2(1));
}

void Qor_MsgBlockAnim::OnEnable() {
    ScaleAnimation();
    if (isSet) SetMsgBox(IsVip);
}

void Qor_MsgBlockAnim::OnDisable() {
    if (!hasSequence) return;
    s.Kill();
    hasSequence = false;
    isSet = false;
    // Must follow the kill, whose handler sets the scale to 1.
    GetNode().SetScale(HalfWidth);
}

void Qor_MsgBlockAnim::ScaleAnimation() {
    // Already set when `ShowGrown` ran before the bubble was enabled.
    if (hasSequence) return GetNode().SetScale(Vec2(1));
    const auto full = [node = Ref<Node>(&GetNode())] {
        if (node) node->SetScale(Vec2(1));
    };
    s = Sequence(*this)
            .Append(tween::Scale(&GetNode(), 1.f, GrowSeconds).Eased(Ease::Linear))
            .OnComplete(full)
            .OnKill(full);
    hasSequence = true;
}

}  // namespace dm
