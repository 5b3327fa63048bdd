#pragma once

#include "base/event.hpp"
#include "game/core/rewards.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

/// Offers the update reward on the first visit after the game's version has changed.
class Qor_UpdateRewardAnimation : public BaseLevelSceneStartAnimation {
public:
    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;
};

/// Flies a gift to the counters. It never asks to play.
class Qor_FirstTimeLoginRewardAnimation : public BaseLevelSceneStartAnimation {
public:
    Rewards RewardToGiveOnLogin;

    bool CheckForAnimationPlay() override { return false; }
    void OnPlayAnimation(Action onOver) override;
};

/// Features raise this to send the player to the next level.
namespace Qor_ShowPlayPopup {

inline Event<> onShowPlayPopUp;
inline void RaiseOnShowPlayPopUp() {
    onShowPlayPopUp();
}

}  // namespace Qor_ShowPlayPopup
}  // namespace dm
