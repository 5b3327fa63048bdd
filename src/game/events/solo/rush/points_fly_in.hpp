#pragma once

#include "engine/render/sprite.hpp"
#include "engine/view.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Particles;
class Text;

/// The step of the start sequence in which the points of the last level fly into an event's home button.
class RushPointsFlyIn : public BaseLevelSceneStartAnimation {
public:
    template <class Counter>
    explicit RushPointsFlyIn(Counter) : canCollect_(Counter::CanCollectReward), points_(Counter::LastResetedScore) {}

    Ref<Node> rewardObjectParent, targetRectTransform;
    Ref<Text> progressText;
    Ref<Particles> starParticleSystem;

    bool CheckForAnimationPlay() override { return points_ > 0 && canCollect_(); }
    void OnPlayAnimation(Action onOver) override;

private:
    void OnKeyAnimationOver();

    bool (*canCollect_)();
    int& points_;
};

}  // namespace dm
