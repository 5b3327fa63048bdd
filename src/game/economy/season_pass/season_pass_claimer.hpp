#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/rewards.hpp"
#include "game/ui/rewards/claimers.hpp"

namespace dm {

/// A reward that rises from where it was claimed, fading in, and then hides.
class Qor_DazirPassRewardClaimObject : public Component {
public:
    /// In world units, and seconds.
    float hightChangeForAnimation = 1.2f, hightChangeTime = 0.8f;

    /// Shows `reward` at `position`, in the world.
    Tween OnPlayRewardClaimAnimation(const RewardDataType& reward, Vec2 position);
    void OnClaimAnimationOver();
};

/// Presents what a step's track pays: in the shared reward chest, which credits it, or as rewards that fly up.
class Qor_DazirPassRewardsClaimer : public Component {
public:
    static constexpr int defaultGenerationCount = 3;
    static constexpr float delayBetweenTwoObjects = 0.5f;

    Qor_RewardsPositionGetter rewardsPositionGetter;

    /// Only shows them.
    Tween OnPlayClaimAnimation(const Rewards& rewards, const Node& target);
    /// Credits them within this call. A reward of the paid track offers no ad.
    void OnPlayClaimAnimation(const Rewards& rewards, bool purchaseReward);

    void OnEnable() override;

private:
    Qor_DazirPassRewardClaimObject& MakeClaimObject();
    Qor_DazirPassRewardClaimObject& GetIdleClaimObject();
};

}  // namespace dm
