/*
 * Shows rewards that have been claimed, either popping up around a point or listed in a summary
 * panel. For the first, a position getter builds a centred row of anchors, an algorithm deals the
 * rewards out over it, and pooled objects rise and fade there. The summary rebuilds its cells each
 * time, fades in its backdrop, pops the cells in and then enables the button that leads on.
 */
#include "game/ui/rewards/claimers.hpp"

#include "engine/tween/tween.hpp"
#include "game/ui/effects/reveals.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/layouts.hpp"
#include "game/ui/rewards/reward_views.hpp"

namespace dm {

std::vector<Vec2> ZigzagPositionGenerationAlgo::GetPositions(int count) const {
    const int last = static_cast<int>(rewardsPositions.size()) - 1;
    std::vector<Vec2> positions;
    for (int i = 0, index = 0, direction = 1; i < count; ++i) {
        positions.push_back(rewardsPositions[index]);
        // Turns round before stepping past either end, so an end anchor is not used twice running.
        if (index + direction < 0 || index + direction > last) direction = -direction;
        // Matters with a single anchor, where both directions lead outside: the clamp holds the
        // index at 0 and all rewards share that place.
        index = std::clamp(index + direction, 0, last);
    }
    return positions;
}

std::vector<Vec2> Qor_RewardsPositionGetter::GetRewardsPositions(Vec2 target, int count) {
    // The inner maximum keeps the clamp's upper bound from falling below its lower one. A count of
    // 0 still makes one anchor, but no positions come back.
    const int shown = std::clamp(count, 1, std::max(anchors, 1));
    std::vector<Vec2> row;
    // Centres the row on the target. With a pitch of 1.5, two anchors stand at -0.75 and 0.75, and
    // three at -1.5, 0 and 1.5; five rewards share those three.
    for (int i = 0; i < shown; ++i) row.push_back(target + Vec2((i - (shown - 1) / 2.f) * pitch, 0));
    if (!generationAlgo) generationAlgo = std::make_shared<ZigzagPositionGenerationAlgo>();
    generationAlgo->InitAlgorithm(std::move(row));
    return generationAlgo->GetPositions(count);
}

void Qor_InstantRewardClaimer::OnPlayClaimAnimation(const Rewards& rewards, Vec2 target) {
    const std::vector<Vec2> positions =
        rewardsPositionGetter.GetRewardsPositions(target, static_cast<int>(rewards.size()));
    for (size_t i = 0; i < rewards.size(); ++i) {
        Node& claim = GetUnUsedSeasonPassRewardClaimObject();
        const Ref<CanvasGroup> group = claim.Get<CanvasGroup>();
        claim.Get<Qor_DazirPassInfoPopUpReward>()->ResetViews();
        claim.Get<Qor_DazirPassInfoPopUpReward>()->ShowView(rewards[i]);
        claim.SetPosition(positions[i]);
        claim.SetScale(0.4f);
        // Being active is what marks an object as taken, so this must happen before the next turn
        // of the loop looks for a free one.
        claim.SetActive(true);
        group->alpha = 0;
        // The fade out starts at 0.85 and ends with the rise at 1.1 seconds. With the default
        // delay the third reward starts at 1.0 and is gone at 2.1. Going inactive at the end
        // returns the object to the pool, and the next use resets its place, scale and alpha.
        Sequence(claim)
            .Append(tween::MoveLocalY(claim, 220, 1.1f).Relative())
            .Join(tween::Scale(claim, 1, 0.35f).Eased(Ease::OutBack, 3))
            .Join(tween::Fade(group, 1, 0.2f))
            .Insert(0.85f, tween::Fade(group, 0, 0.25f))
            .Delayed(static_cast<float>(i) * delayBetweenTwoObjects)
            .OnComplete(Call(claim, &Node::SetActive, false));
    }
}

void Qor_InstantRewardClaimer::InitializeDefaultGenerationCount() {
    while (GetNode().Children().size() < defaultGenerationCount) MakeClaimObject().SetActive(false);
}

// The node's children are the pool. When all are busy it grows by one, and the new object stays
// for later use.
Node& Qor_InstantRewardClaimer::GetUnUsedSeasonPassRewardClaimObject() {
    for (const auto& pooled : GetNode().Children()) {
        if (!pooled->IsActiveSelf()) return *pooled;
    }
    return MakeClaimObject();
}

Node& Qor_InstantRewardClaimer::MakeClaimObject() {
    return GetNode().Add(RewardViewLayout(150).With<CanvasGroup>());
}

void Qor_RewardCollectionClaimer::OnShowRewardsCollectionSummary(const Rewards& rewards, Action continuation) {
    actionToCallOnAnimationOver = std::move(continuation);
    rows->DestroyChildren();
    std::vector<Ref<Node>> animationList{topParent};
    for (const RewardDataType& reward : rewards) {
        Node& cell = rows->Add(CollectionCellLayout(200));
        cell.Get<Qor_DazirPassCollectionCellRewardView>()->SetUI(reward);
        animationList.emplace_back(cell);
    }
    animationList.push_back(bottomParent);

    panelParentRect->SetActive(true);
    continueButton->SetInteractable(false);
    bgImage->SetAlpha(0);
    // The backdrop's fade belongs to this component, so this stops one left from an earlier
    // summary, whose completion would animate cells that have just been destroyed.
    tween::Kill(*this);
    objectsPopInAnimation->OnResetOnlyPopInAnimation(animationList);
    // The list is captured by value, since the fade completes long after this method has returned.
    tween::Fade(bgImage, 0.85f, 0.3f).OwnedBy(*this).OnComplete([this, animationList] {
        objectsPopInAnimation->OnPlayOnlyPopInAnimation(
            animationList, Call(continueButton, &Button::SetInteractable, true));
    });
}

void Qor_RewardCollectionClaimer::OnTestAnimation() {
    constexpr int Amount = 100;
    Rewards rewards;
    for (const RewardTypes type : AllValues<RewardTypes>()) {
        if (type != RewardTypes::None) rewards.push_back({type, Amount});
    }
    OnShowRewardsCollectionSummary(rewards, {});
}

void Qor_RewardCollectionClaimer::OnTapToContinueButtonClick() {
    panelParentRect->SetActive(false);
    // The action is cleared before it runs and the panel is hidden before that, so it may open
    // another summary without losing the new action or the new panel. A second tap finds nothing
    // to call.
    CallIfSet(std::exchange(actionToCallOnAnimationOver, {}));
}

}  // namespace dm
