#pragma once

#include <memory>
#include <vector>

#include "base/math.hpp"
#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Button;
class Image;
class Qor_ObjectsPopInUIAnimation;

/// Picks a place for each of a number of rewards among the anchors that it is given.
class BasePositionGenerationAlgo {
public:
    virtual ~BasePositionGenerationAlgo() = default;

    virtual std::vector<Vec2> GetPositions(int count) const = 0;
    virtual void InitAlgorithm(std::vector<Vec2> anchors) { rewardsPositions = std::move(anchors); }

protected:
    std::vector<Vec2> rewardsPositions;
};

/// Back and forth over the anchors: 0, 1, 2, 1, 0, 1, ... It needs at least one.
class ZigzagPositionGenerationAlgo : public BasePositionGenerationAlgo {
public:
    std::vector<Vec2> GetPositions(int count) const override;
};

/// Lays out places for several rewards around a target: a centred row of as many anchors as there are rewards, up to
/// `anchors`, over which the algorithm spreads them.
struct Qor_RewardsPositionGetter {
    int anchors = 3;
    /// In world units.
    float pitch = 1.5f;
    /// The zigzag unless one is set.
    std::shared_ptr<BasePositionGenerationAlgo> generationAlgo;

    std::vector<Vec2> GetRewardsPositions(Vec2 target, int count);
};

/// Pops rewards up around a target, one after another. It only shows them.
class Qor_InstantRewardClaimer : public Component {
public:
    static constexpr int defaultGenerationCount = 3;

    Qor_RewardsPositionGetter rewardsPositionGetter;
    float delayBetweenTwoObjects = 0.5f;

    /// `target` is in the world.
    void OnPlayClaimAnimation(const Rewards& rewards, Vec2 target);

    void OnEnable() override { InitializeDefaultGenerationCount(); }

private:
    /// So that the first rewards to show need not wait for their objects.
    void InitializeDefaultGenerationCount();
    Node& GetUnUsedSeasonPassRewardClaimObject();
    Node& MakeClaimObject();
};

/// A summary of many rewards, which pop in row by row. It only shows them.
class Qor_RewardCollectionClaimer : public Component {
public:
    Ref<Node> panelParentRect, topParent, rows, bottomParent;
    Ref<Image> bgImage;
    Ref<Button> continueButton;
    Ref<Qor_ObjectsPopInUIAnimation> objectsPopInAnimation;

    void OnShowRewardsCollectionSummary(const Rewards& rewards, Action continuation);
    void OnTapToContinueButtonClick();
    /// For testers: a hundred of every kind of reward, with nothing to go on to.
    void OnTestAnimation();

private:
    Action actionToCallOnAnimationOver;
};

}  // namespace dm
