/*
 * Shows a bubble beside a target node and closes it on a touch. Showing fills the content,
 * refreshes the layout and only then places the bubble, because placement reads the bubble's
 * finished size. Closing by touch goes through one of two handlers: one compares frame numbers,
 * the other is registered after a delay.
 */
#include "game/ui/rewards/reward_tooltip.hpp"

#include "engine/scene/time.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/audio_names.hpp"
#include "game/ui/controls/touch_detectors.hpp"
#include "game/ui/fitting/layout_refresher.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/rewards/layouts.hpp"
#include "game/ui/rewards/reward_views.hpp"

namespace dm {
namespace {

constexpr float TailLength = 28, ScreenMargin = 16;
/// The tail stands this far into the target at most, so that a large one does not push the bubble off screen.
constexpr float LongestReach = 110;

}  // namespace

void Qor_RewardInfoPopUp::OnShowPopUpInformation(const Information& information, const Node& target) {
    // A hide that is still shrinking would otherwise finish later and deactivate the parent under
    // the new content.
    tween::Kill(*mainParent);
    PlaySound(Qor_AudioName::xmassPassRewardButtonTap, MyAudioPlayType::Frame);
    mainParent->SetActive(true);
    Fill(information);
    Qor_LayoutRefresher::RaiseOnLayoutRefresh();
    PlaceBeside(target, information.layout);

    mainParent->SetScale(0);
    Sequence(*mainParent).Append(tween::Scale(mainParent, 1.1f, 0.2f)).Append(tween::Scale(mainParent, 1, 0.2f));
    inputTouchDetector->UnRegisterTouchAction(*this, &Qor_RewardInfoPopUp::OnTouch);
    closeOnTouch_.Stop();
    shownInFrame_ = Time::FrameCount();
    if (!information.isAutoTouchClose) return;
    if (information.touchCloseDelay > 0)
        closeOnTouch_ = StartRoutine(CloseOnTouchAfter(information.touchCloseDelay));
    else
        inputTouchDetector->RegisterTouchAction(*this, &Qor_RewardInfoPopUp::OnTouch);
}

Routine Qor_RewardInfoPopUp::CloseOnTouchAfter(float seconds) {
    co_await RealSeconds(seconds);
    inputTouchDetector->RegisterTouchAction(*this, &Qor_RewardInfoPopUp::HidePopUp);
}

void Qor_RewardInfoPopUp::SetTheme(const Qor_InfoMessageTheme& theme) {
    constexpr float OutlineWidth = 0.06f;
    TextStyle style = informationText->Style();
    style.color = theme.textColor;
    style.size = static_cast<float>(theme.textSize);
    style.outline = theme.isUseOutline ? theme.outlineColor : Color::Clear();
    style.outlineWidth = theme.isUseOutline ? OutlineWidth : 0;
    informationText->SetStyle(style);
}

void Qor_RewardInfoPopUp::Fill(const Information& information) {
    SetTheme(information.theme);
    informationText->SetActive(!information.text.empty());
    if (information.picture.empty())
        informationText->SetTerm(information.text);
    else
        informationText->SetTerm(information.text, {Format("<size=40> <sprite={0}> </size>", information.picture)});

    rewardsContentParent->DestroyChildren();
    rewardsContentParent->SetActive(!information.rewards.empty());
    Ref<Node> row;
    for (int index = 0; const RewardDataType& reward : information.rewards) {
        // With three in a row, rewards 0 and 3 open rows, while 1, 2 and 4 follow a "+" in theirs.
        if (index++ % maxItemCountInRow == 0)
            row = rewardsContentParent->Add(kit::Row({.gap = kit::Gap::Tiny}));
        else
            row->Add(kit::Label("+", kit::type::Heading()));
        row->Add(RewardViewLayout(110)).Get<Qor_DazirPassInfoPopUpReward>()->ShowView(reward);
    }
}

void Qor_RewardInfoPopUp::PlaceBeside(const Node& target, InfoPopUpLayoutType layout) {
    // The axis is the one along which bubble and target lie apart: 1 (y) for `HORIZONTAL`, 0 (x)
    // for `VERTICAL`.
    const int axis = layout == InfoPopUpLayoutType::HORIZONTAL ? 1 : 0, across = 1 - axis;
    const Rect aim = GetNode().LocalToWorld().Inverse().Bounds(target.WorldRect());
    Vec2 away;
    // A target in the negative half gets its bubble on the positive side, and the other way round.
    away[axis] = aim.Center()[axis] < 0 ? 1 : -1;

    // A target 400 long on this axis gives min(200, 110), so the tip stops 110 from its centre.
    const Vec2 tip = aim.Center() + away * std::min(aim.Size()[axis] / 2, LongestReach);
    mainParent->SetLocalPosition(tip);
    // The unturned tail fits a bubble on the positive y side: atan2(1, 0) is 90 degrees, less 90
    // leaves 0.
    tail->SetRotation(Degrees(std::atan2(away.y, away.x)) - 90);

    Vec2 center = away * (TailLength + popUpBGImage->Size()[axis] / 2);
    // A node 1080 across and a bubble of 600 leave 240 - 16 = 224. A bubble too wide would give a
    // negative room, which std::clamp does not accept as a range, hence the floor of 0.
    const float room = std::max(0.f, (GetNode().Size()[across] - popUpBGImage->Size()[across]) / 2 - ScreenMargin);
    // The bubble is a child of the tip, so the tip is subtracted again. With room 224 and a tip at
    // 400 it shifts by -176, while the tail stays on the target.
    center[across] = std::clamp(tip[across], -room, room) - tip[across];
    popUpBGImage->SetLocalPosition(center);
}

void Qor_RewardInfoPopUp::HidePopUp() {
    closeOnTouch_.Stop();
    inputTouchDetector->UnRegisterTouchAction(*this, &Qor_RewardInfoPopUp::OnTouch);
    inputTouchDetector->UnRegisterTouchAction(*this, &Qor_RewardInfoPopUp::HidePopUp);
    tween::Kill(*mainParent);
    tween::Scale(mainParent, 0, 0.2f).OnComplete(Call(mainParent, &Node::SetActive, false));
}

void Qor_RewardInfoPopUp::OnTouch() {
    // The opening touch may still be reported in the frame of the show, so closing needs a later
    // frame.
    if (Time::FrameCount() > shownInFrame_) HidePopUp();
}

void Qor_RewardInfoPopUp::OnDisable() {
    if (!inputTouchDetector) return;
    inputTouchDetector->UnRegisterTouchAction(*this, &Qor_RewardInfoPopUp::OnTouch);
    inputTouchDetector->UnRegisterTouchAction(*this, &Qor_RewardInfoPopUp::HidePopUp);
}

}  // namespace dm
