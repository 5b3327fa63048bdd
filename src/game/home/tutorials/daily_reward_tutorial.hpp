#pragma once

#include "game/ui/tutorial/tutorial_controller.hpp"

namespace dm {

/// Walks a player who has yet to win a level through their first daily reward. The daily bonus adds and wires it.
class Qor_UITutorial_DailyReward : public Qor_IUITutorialBase {
public:
    /// Active while the panel is open.
    Ref<Node> dailyBonusRewardPanel;
    std::function<bool()> canCollectReward;
    /// The claim button of the present day, if the panel shows one.
    std::function<Ref<Button>()> currentActiveClaimBtn;

    bool CanPlayTutorial() override;
    void StartTutorialStep(int tutorialStep) override;
    void TuronOffNew() override { Status().isShowedDailyRewardHint = true; }

private:
    void Announce();
    void AskToClaim();
};

}  // namespace dm
