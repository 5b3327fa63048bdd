/*
 * Introduces the piggy bank in numbered steps: its button is revealed and pointed out, the open
 * panel is explained, the info button is shown, and the end waits for the close action. Each step
 * begins by clearing the hints of the last. The short delays let the screen settle before
 * something on it is highlighted.
 */
#include "game/home/tutorials/piggy_bank_tutorial.hpp"

#include "engine/ui/button.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/tutorial/tutorial_stage.hpp"

namespace dm {
namespace {

using Tutorial = Qor_UITutorial_ChefsSavingsUnlock;

constexpr auto openPiggyBank = "Tap to open Piggy Bank!";
constexpr auto howToCollect = "Win Level To Get Gold For PiggyBank!Collect 500 Coins in Piggybank to claim it";
constexpr auto infoHint = "Tap on info to get detail!";

}  // namespace

bool Tutorial::CanPlayTutorial() {
    // Offered at exactly this level; a player already past it doesn't get the tutorial.
    return Qor_MyDB::ReachedLevel() == Level && !Status().isShowedPiggyBankUnlockHint;
}

void Tutorial::StartTutorialStep(int tutorialStep) {
    Stage().HideHintArrow();
    Stage().CloseHintDialog();
    Stage().RemoveAllHighlight();
    switch (tutorialStep) {
        case 1: return RevealButton();
        case 2: Stage().Undim(); return ExecuteAfter(1, [this] { Explain(); });
        case 3: return ExecuteAfter(0.3f, [this] { AskForInfo(); });
        // The next step is handed over as the close action; as step 5 has no case, it ends the
        // tutorial.
        case 4: LetGo(); return setCloseAction(NextStep());
        default: return TutorialEnded();
    }
}

void Tutorial::RevealButton() {
    // A button that has just joined a side column may yet be moved to the other.
    constexpr float SettleTime = 0.6f;
    Qor_UICanvasController::EnableInput();
    // Has to be active before AskToOpen, which highlights it and points at its place on the
    // screen.
    piggyBankOpenBtn->SetActive(true);
    Stage().Dim();
    ExecuteAfter(SettleTime, [this] { AskToOpen(); });
}

void Tutorial::AskToOpen() {
    Stage().HighLightItem(piggyBankOpenBtn->GetNode());
    Stage().OpenHintDialog({0, 0}, openPiggyBank, false);
    Stage().PointFromSide(piggyBankOpenBtn->GetNode(), 0.5f);
    tutorialsController->ListenOnButton(*piggyBankOpenBtn);
}

void Tutorial::Explain() {
    // Step 2 lifted the dimming for a second, so it is put back here around the panel.
    Stage().HighLightItem(*piggyBankPanelBG);
    Stage().Dim();
    Stage().OpenHintDialog({0, -5}, howToCollect, true);
}

void Tutorial::AskForInfo() {
    Stage().HighLightItem(infoBtn->GetNode());
    Stage().OpenHintDialog({0, 0}, infoHint, false);
    Stage().PointFromSide(infoBtn->GetNode());
    tutorialsController->ListenOnButton(*infoBtn);
}

}  // namespace dm
