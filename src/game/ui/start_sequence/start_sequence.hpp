#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace dm {

/// One of the things that may want to play when the home scene opens.
class BaseLevelSceneStartAnimation : public Component {
public:
    /// Whether it holds the input blocker while it plays.
    bool CanBlocker = false;

    /// Asked up to three times a run.
    virtual bool CheckForAnimationPlay() = 0;
    /// An override calls this first and `OnAnimationOver` when it is done, or else calls `onOver` itself.
    virtual void OnPlayAnimation(Action onOver);
    virtual void OnAnimationOver();

protected:
    Action actionToCallOnAnimationOver;
};

/// Plays the steps that want to, one at a time. One that declines when its turn comes ends the run.
class Qor_LevelSceneStartAnimationPlayerSystem : public Component {
public:
    static inline Ref<Qor_LevelSceneStartAnimationPlayerSystem> instance;

    /// In the order of play.
    std::vector<Ref<BaseLevelSceneStartAnimation>> levelSceneStartAnimations;

    bool CanPlayAnimations() const;
    /// With `isWait`, two frames pass before the first step.
    void OnPlayLevelSceneStartAnimationSystem(Action onAllOver, bool isWait);

    void Awake() override;

private:
    Routine WaitAndCall();
    void PlayNextAnimation();
    void OnAllAnimationsOver();

    std::vector<Ref<BaseLevelSceneStartAnimation>> currentAniamations;
    int index = -1;
    Action actionToCallOnAllAnimationsOver;
};

}  // namespace dm
