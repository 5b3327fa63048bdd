#pragma once

#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Particles;

/// The pass's button on the home page, with a mark while there is something to claim.
class Qor_DazirPassMainButtonUI : public Component {
public:
    Ref<Node> notificationParent;
    /// In the middle of a layer above the page.
    Ref<Node> keyObjectParent;
    Ref<Particles> starParticleSystem;

    void OnButtonClick_OpenSeasonPass();
    /// Flies a key to the button and, if that key completes a step, shows so in the main panel.
    Routine OnPlayKeyCollectAnimation();

    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckForNotificationParent();
};

/// Shows the key that the last level won.
class Qor_ScesonPassKeyAnimationPlayer : public BaseLevelSceneStartAnimation {
public:
    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;

private:
    Routine Play(Action onOver);
};

/// Shows and pays what an ended pass left unclaimed.
class Qor_PassEndRewardCollectionPlayer : public BaseLevelSceneStartAnimation {
public:
    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;
};

}  // namespace dm
