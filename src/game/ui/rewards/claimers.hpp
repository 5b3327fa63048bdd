#pragma once

#include <vector>

#include "base/math.hpp"
#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Button;
class Image;

/// Lays out places for several rewards around a target: side by side, and back and forth once the row is full.
struct Qor_RewardsPositionGetter {
    int anchors = 3;
    /// In world units.
    float pitch = 1.5f;

    std::vector<Vec2> GetRewardsPositions(Vec2 target, int count) const;
};

/// Pops rewards up around a target, one after another. It only shows them.
class Qor_InstantRewardClaimer : public Component {
public:
    Qor_RewardsPositionGetter rewardsPositionGetter;
    float delayBetweenTwoObjects = 0.5f;

    /// `target` is in the world.
    void OnPlayClaimAnimation(const Rewards& rewards, Vec2 target);

private:
    Node& GetUnUsedSeasonPassRewardClaimObject();
};

/// A summary of many rewards, which pop in row by row. It only shows them.
class Qor_RewardCollectionClaimer : public Component {
public:
    Ref<Node> panelParentRect, topParent, rows, bottomParent;
    Ref<Image> bgImage;
    Ref<Button> continueButton;

    void OnShowRewardsCollectionSummary(const Rewards& rewards, Action continuation);
    void OnTapToContinueButtonClick();

private:
    Action actionToCallOnAnimationOver;
};

}  // namespace dm
