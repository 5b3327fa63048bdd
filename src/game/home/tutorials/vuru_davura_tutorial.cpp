/*
 * Walks a player from the home screen to the play button of their first match. Odd steps mostly
 * act or ask for a press, while steps 4 and 6 wait until the page or the popup is really open.
 */
#include "game/home/tutorials/vuru_davura_tutorial.hpp"

#include "engine/ui/button.hpp"
#include "game/core/game_utilities.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/tutorial/tutorial_stage.hpp"

namespace dm {
namespace {

using Tutorial = Qor_UITutorial_ZivevozorEdoru;

constexpr int EventsTab = static_cast<int>(HomeTab::Events);

}  // namespace

bool Tutorial::CanPlayTutorial() {
    // The callback is asked last, and must be set by then, since calling an empty std::function
    // throws.
    return !Status().isShowedZivevozorEdoruHint && Qor_GameUtilities::IsLoggedIn() && awaitsFirstMatch();
}

void Tutorial::StartTutorialStep(int tutorialStep) {
    // Every step starts from a bare stage, so nothing from the step before stays lit, and the
    // default case ends clean.
    Stage().HideHintArrow(true);
    Stage().CloseHintDialog();
    Stage().RemoveAllHighlight();
    Stage().Undim();
    switch (tutorialStep) {
        case 1: return ExecuteAfter(0.5f, NextStep());
        case 2: return Announce();
        case 3: return GoToEvents();
        case 4: return ExecuteWhen(IsEventTabOpen, 0, NextStep());
        case 5: return AskToPress(*uiButton);
        case 6: return ExecuteWhen([this] { return IsMainPanelOn(); }, 0.5f, NextStep());
        case 7: return AskToPress(*PlayBtn);
        default: return TutorialEnded();
    }
}

bool Tutorial::IsEventTabOpen() {
    const Qor_TabsHandler& tabs = *Qor_TabsHandler::instance;
    // The index alone is not enough: the pager must also be at rest before step 5 points at a
    // button on the page.
    return tabs.CurrentTabIndex == EventsTab && !tabs.IsPagerMoving();
}

void Tutorial::Announce() {
    Qor_UICanvasController::EnableInput();
    Stage().OnSetSkipButtonOrientation(-1, 1);
    Stage().Dim();
    Stage().OpenHintDialog({0, 0}, "Vuru Davura has begun! Let's play your first match.", false);
    Stage().ShowTabToContinueObject();
}

void Tutorial::GoToEvents() {
    Qor_TabsHandler::instance->OpenTab(EventsTab);
    ExecuteAfter(0.8f, NextStep());
}

void Tutorial::AskToPress(Button& button) {
    Qor_UICanvasController::EnableInput();
    Stage().Dim();
    Stage().HighLightItem(button.GetNode());
    Stage().PointFromAboveOrBelow(button.GetNode());
    tutorialsController->ListenOnButton(button);
}

}  // namespace dm
