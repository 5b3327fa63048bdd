#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Animator;
class Qor_PopOnOffHelper;
class Qor_ProfilePictureController;
class Text;
namespace kit {
class Progress;
}  // namespace kit

/// Shows how a finished duel went. Its continue forgets the duel, and after a win pays the prize first.
class Qor_MeowBattle_WinPopup : public Component {
public:
    static inline Ref<Qor_MeowBattle_WinPopup> Instance;

    Ref<Node> Detector;
    Ref<Qor_PopOnOffHelper> detector;
    Ref<Node> CurrentProfileParent, OpponentProfileParent, CurrentUserCrownObject, OpponentCrownObject;
    Ref<Qor_ProfilePictureController> CurrentProfilePictureController, OpponentProfilePictureController;
    Ref<Text> CurrentName, OpponentName, CurrentScore, OpponentScore, ClaimButtonText, QuoteText;
    std::vector<Ref<Node>> PlayersParticles, OpponentParticles;
    Ref<kit::Progress> slider;
    /// Crowns the winner; the animation bursts the winner's confetti.
    Ref<Animator> winPopUpAnimator;
    std::string playerWinAnimation, opponentWinAnimation;
    bool isWin = false;

    void OpenPopUp();
    void ShowMenu();
    void HideMenu();
    void SetUI();
    void PlayParticles(int index);
    void ResetUI();
    void ResetParticles();
    void OnButtonClick_Continue();
    void ClosePopUp() { OnButtonClick_Continue(); }
    void EventInfoUpdate();

    void Awake() override { Instance = this; }

private:
    Tween balance_;
};

/// Hands a won duel's prize to the home scene's chest.
class Qor_MeowBattleRewardsClaimer : public Component {
public:
    static inline Ref<Qor_MeowBattleRewardsClaimer> Instance;

    Action actionToCallOnRewardsClaimed;

    /// `takeClaim` stores the claim in the frame that pays, so that the prize goes with it; without a claim to take
    /// nothing is paid.
    void OnClaimRewards(Rewards rewardDataTypes, std::function<bool()> takeClaim, Action actionToCallOnRewardsClaimed);
    void OnClaimComplete();
    void OnRewardsClaimedFinished();

    void Awake() override { Instance = this; }

private:
    Routine Claim(Rewards rewards, std::function<bool()> takeClaim);
    Routine AfterASecond();
};

}  // namespace dm
