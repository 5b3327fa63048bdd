/*
 * Presents claimed rewards in one of two ways. The shared chest shows and credits them, while the
 * flying rewards are display only. The flights use the claimer's child nodes as a pool: an
 * inactive child is idle, starting a flight activates it, and the end of the flight hides it
 * again.
 */
#include "game/economy/season_pass/season_pass_claimer.hpp"

#include "engine/ui/canvas.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/layouts.hpp"
#include "game/ui/rewards/reward_views.hpp"

namespace dm {

Tween Qor_DazirPassRewardClaimObject::OnPlayRewardClaimAnimation(const RewardDataType& reward, Vec2 position) {
    Node& node = GetNode();
    auto& views = *node.Get<Qor_DazirPassInfoPopUpReward>();
    // A pooled object may still show the reward of its last flight.
    views.ResetViews();
    views.ShowView(reward);
    node.SetPosition(position);
    node.SetScale(0);
    node.SetActive(true);
    const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
    group->alpha = 0;
    // The scale peaks at 0.2 seconds and settles at 0.4, while rise and fade last 0.8.
    return Sequence(*this)
        .Append(tween::Move(node, position + Vec2(0, hightChangeForAnimation), hightChangeTime))
        .Join(tween::Fade(group, 1, hightChangeTime).Eased(Ease::OutQuad))
        .Insert(0, tween::Scale(node, 1.2f, 0.2f))
        .Insert(0.2f, tween::Scale(node, 1, 0.2f))
        .Then(Call(*this, &Qor_DazirPassRewardClaimObject::OnClaimAnimationOver));
}

void Qor_DazirPassRewardClaimObject::OnClaimAnimationOver() {
    GetNode().SetActive(false);
}

void Qor_DazirPassRewardsClaimer::OnEnable() {
    while (GetNode().Children().size() < defaultGenerationCount) MakeClaimObject().GetNode().SetActive(false);
}

Qor_DazirPassRewardClaimObject& Qor_DazirPassRewardsClaimer::MakeClaimObject() {
    Node& made = GetNode().Add(RewardViewLayout(150).With<CanvasGroup>().With<Qor_DazirPassRewardClaimObject>());
    return *made.Get<Qor_DazirPassRewardClaimObject>();
}

// When every child is in flight the pool grows by one. Children must all be claim objects, since
// the component is used untested.
Qor_DazirPassRewardClaimObject& Qor_DazirPassRewardsClaimer::GetIdleClaimObject() {
    for (const auto& pooled : GetNode().Children()) {
        if (!pooled->IsActiveSelf()) return *pooled->Get<Qor_DazirPassRewardClaimObject>();
    }
    return MakeClaimObject();
}

Tween Qor_DazirPassRewardsClaimer::OnPlayClaimAnimation(const Rewards& rewards, const Node& target) {
    const auto positions =
        rewardsPositionGetter.GetRewardsPositions(target.Position(), static_cast<int>(rewards.size()));
    const Tween flights = Sequence(*this);
    for (size_t i = 0; i < rewards.size(); ++i) {
        // The call prepares and activates its object right away, so the next search finds another
        // one; only the tween waits. Three rewards start at 0, 0.5 and 1 second, and the last ends
        // at 1.8.
        flights.Insert(static_cast<float>(i) * delayBetweenTwoObjects,
            GetIdleClaimObject().OnPlayRewardClaimAnimation(rewards[i], positions[i]));
    }
    return flights;
}

void Qor_DazirPassRewardsClaimer::OnPlayClaimAnimation(const Rewards& rewards, bool purchaseReward) {
    RewardChest().PlayRewardChestAnimation(purchaseReward ? RewardChestType::GOLD : RewardChestType::BRONZE, rewards,
        "Take Your Reward!", {}, !purchaseReward);
}

}  // namespace dm
