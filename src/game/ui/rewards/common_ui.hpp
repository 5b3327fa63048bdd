#pragma once

#include "game/ui/rewards/reward_chest.hpp"
#include "game/ui/rewards/reward_tooltip.hpp"

namespace dm {

class Qor_InstantRewardClaimer;
class Qor_RewardCollectionClaimer;

/// The reward screens that features share, and a loading overlay. Both the home scene and a level have one.
class Qor_CommonLevelSceneUIManager : public Component {
public:
    static inline Ref<Qor_CommonLevelSceneUIManager> Instance;

    Ref<Node> loadingObject;
    Ref<Qor_RewardInfoPopUp> MessageRewardInfoPopup;
    Ref<Qor_RewardChestClaimUI> rewardChestClaimUI;
    Ref<Qor_RewardCollectionClaimer> RewardCollectionClaimer;
    Ref<Qor_InstantRewardClaimer> InstanceRewardClaimer;

    /// The overlay hides itself in the end if nobody does.
    void SetLoading(bool state);

    void Awake() override;

private:
    RoutineHandle timer;
};

inline Qor_RewardChestClaimUI& RewardChest() {
    return *Qor_CommonLevelSceneUIManager::Instance->rewardChestClaimUI;
}
inline Qor_RewardInfoPopUp& RewardTooltip() {
    return *Qor_CommonLevelSceneUIManager::Instance->MessageRewardInfoPopup;
}

}  // namespace dm
