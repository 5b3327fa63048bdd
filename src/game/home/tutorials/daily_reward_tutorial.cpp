/*
 * Leads the player through the first daily reward in numbered steps: a greeting, the claim button,
 * a pause for the reward, a word on the streak, and a wait for the panel to close. Each step first
 * clears the arrow, dialog and highlights of the one before. The functions that the panel supplies
 * must be set before CanPlayTutorial is asked.
 */
#include "game/home/tutorials/daily_reward_tutorial.hpp"

#include "base/log.hpp"
#include "engine/ui/button.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/tutorial/tutorial_stage.hpp"

namespace dm {
namespace {

using Tutorial = Qor_UITutorial_DailyReward;

constexpr auto step1String = "You can collect your daily reward from here.";
constexpr auto step2String = "Tap to collect your reward";
constexpr auto step4String = "Collect Daily To Maintain Streak and Earn Better Reward!";
/// For the panel to open, and for the reward to fly.
constexpr float Pause = 2;

}  // namespace

bool Tutorial::CanPlayTutorial() {
    return Qor_MyDB::ReachedLevel() == 0 && !Status().isShowedDailyRewardHint && canCollectReward();
}

void Tutorial::StartTutorialStep(int tutorialStep) {
    // The greeting makes way at once for the panel behind it.
    const bool atOnce = tutorialStep == 2;
    Stage().HideHintArrow(atOnce);
    Stage().CloseHintDialog(atOnce);
    Stage().RemoveAllHighlight();
    switch (tutorialStep) {
        case 1: return Announce();
        case 2: Stage().Undim(); return ExecuteAfter(Pause, [this] { AskToClaim(); });
        // Shows nothing: the screen is left undimmed for two seconds before the streak message.
        case 3: Stage().Undim(); return ExecuteAfter(Pause, NextStep());
        case 4: Stage().Dim(); return Stage().OpenHintDialog({0, 0}, step4String, true);
        // Once the panel has closed, step 6 has no case of its own and ends the tutorial.
        case 5: LetGo(); return tutorialsController->WaitForPanelToCloseForNextStep(dailyBonusRewardPanel);
        default: return TutorialEnded();
    }
}

void Tutorial::Announce() {
    Qor_UICanvasController::EnableInput();
    // The panel may already be open, and is asked for only if it isn't.
    if (!dailyBonusRewardPanel->IsActiveInHierarchy()) ui_hooks::dailyRewardWanted();
    Stage().Dim();
    Stage().OpenHintDialog({0, 0}, step1String, false);
    Stage().ShowTabToContinueObject();
}

void Tutorial::AskToClaim() {
    const Ref<Button> claimBtn = currentActiveClaimBtn();
    // With nothing to tap the player would be stuck under the dimming, so the tutorial is skipped
    // instead.
    if (!claimBtn || !claimBtn->IsActiveInHierarchy()) {
        LogError("Trying to show Daily reward tutorial but cant find claim btn");
        return OnSkipTutorial();
    }
    // The dialog keeps clear of the button and of the arrow above it.
    constexpr float Clearance = 3.5f;
    const Vec2 button = claimBtn->GetNode().WorldRect().Center();
    // The dialog is at height 1 unless the button is too near. A button at 6 is 5 away, so it
    // stays at 1; one at 3 is only 2 away, so it goes to 3 - 3.5 = -0.5.
    const float dialogY = std::abs(button.y - 1) > Clearance ? 1 : button.y - Clearance;
    Stage().Dim();
    Stage().HighLightItem(claimBtn->GetNode());
    Stage().ShowHintArrow(button + TutorialStage::offsetOnY, 0, true, true);
    Stage().OpenHintDialog({0, dialogY}, step2String, false);
    tutorialsController->ListenOnButton(*claimBtn);
}

}  // namespace dm
