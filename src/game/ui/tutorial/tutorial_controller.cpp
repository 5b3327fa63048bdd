/*
 * Runs tutorials one at a time, in the order in which they were registered. The controller picks
 * the first that can play and feeds it step numbers, which advance through button taps, closed
 * panels or the tutorial's own timers. When a tutorial ends, its waits, listeners and highlights
 * are taken down before the next is sought, and once none can play, the stored continuation runs.
 * The tutorials reach the stage and the saved flags through the controller.
 */
#include "game/ui/tutorial/tutorial_controller.hpp"

#include "engine/ui/button.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/toast/toast.hpp"
#include "game/ui/tutorial/tutorial_layout.hpp"
#include "game/ui/tutorial/tutorial_stage.hpp"

namespace dm {
namespace {

using Controller = Qor_UITutorialController;

Routine _waitAfterExecute(Action task, float wait) {
    co_await Seconds(wait);
    task();
}

// The parameters are taken by value because they must outlive the caller while the routine is
// suspended.
Routine _waitTillCondition(
    Action taskToPerform, std::function<bool()> taskCondition, float waitDelayAfterConditionTrue) {
    co_await Until(taskCondition);
    co_await RealSeconds(waitDelayAfterConditionTrue);
    taskToPerform();
}

}  // namespace

void Qor_IUITutorialBase::OnSkipTutorial() {
    TutorialEnded();
}

bool Qor_IUITutorialBase::IsTutorialAvalibleFor(std::string_view key) {
    return Qor_MyDB::GetIntData(key) == 0;
}

// The order matters: unless it is marked as seen first, the check could pick this tutorial again,
// and unless the controller has dropped it, the check would return at once.
void Qor_IUITutorialBase::TutorialEnded() {
    LetGo();
    tutorialsController->TutorialEnded();
    tutorialsController->CheckForAnyUITutorial();
}

// The controller still holds this tutorial as the current one afterwards, so no other starts until
// TutorialEnded. The flags are changed before they are saved.
void Qor_IUITutorialBase::LetGo() {
    TuronOffNew();
    tutorialsController->SaveUIStatusData();
    tutorialsController->isTutorialRunning = false;
    Stage().UpdateBG(false);
    Stage().skipButton->SetActive(false);
}

TutorialStage& Qor_IUITutorialBase::Stage() const {
    return *tutorialsController->stage;
}

Qor_UITutorialsStatus& Qor_IUITutorialBase::Status() const {
    return tutorialsController->uiTutorialsStatus;
}

Action Qor_IUITutorialBase::NextStep() const {
    return Call(tutorialsController, &Controller::NextHintStep);
}

void Qor_IUITutorialBase::ExecuteAfter(float seconds, Action task) {
    StartRoutine(_waitAfterExecute(std::move(task), seconds));
}

void Qor_IUITutorialBase::ExecuteWhen(std::function<bool()> condition, float realDelay, Action task) {
    StartRoutine(_waitTillCondition(std::move(task), std::move(condition), realDelay));
}

Controller& Controller::In(Node& scene) {
    const auto present = scene.GetInChildren<Controller>();
    return present ? *present : *scene.Add(TutorialLayout()).Get<Controller>();
}

void Controller::Awake() {
    Instance = this;
    uiTutorialsStatus = Qor_UITutorialsStatus::Load();
    ui_hooks::isTutorialRunning.AnswerWith(*this, [this] { return isTutorialRunning; });
    stage->DefaultUIState();
}

bool Controller::CheckForAnimationPlay() {
    return !checkedForHint && Qor_MyDB::GetIntData(Qor_DBKeys::HintSetting) == 1;
}

void Controller::CheckForAnyUITutorial(Action continuation) {
    // Stored even while a tutorial runs, so that it is called after the last one. A later
    // continuation replaces an earlier one that is still waiting.
    if (continuation) actionAfterAllTutorials = std::move(continuation);
    if (currentRunTutorial) return;
    const auto playable =
        std::ranges::find_if(allPossibleTutorials, [](const auto& tutorial) { return tutorial->CanPlayTutorial(); });
    if (playable != allPossibleTutorials.end()) return StartNewTutorialFromQueue(*playable);
    isTutorialRunning = false;
    // The member is emptied before the call, so a continuation that comes back here cannot be run
    // a second time.
    CallIfSet(std::exchange(actionAfterAllTutorials, {}));
}

void Controller::StartNewTutorialFromQueue(Ref<Qor_IUITutorialBase> tutorial) {
    stage->OnSetSkipButtonOrientation(1, 1);
    stage->skipButton->SetActive(true);
    isTutorialRunning = true;
    currentRunTutorial = tutorial;
    // The first step comes last, because it may already ask for the next step or end the tutorial,
    // and both need the current tutorial to be set.
    tutorial->StartTutorialStep(tutorialStep = 1);
}

void Controller::NextHintStep() {
    if (currentRunTutorial) currentRunTutorial->StartTutorialStep(++tutorialStep);
}

void Controller::WaitForButtonClick() {
    // Must precede the next step, which may listen on the same buttons; afterwards it would remove
    // the new listeners.
    RemoveAllListener();
    stage->HideTabToContinueObject();
    NextHintStep();
}

void Controller::ListenOnButton(Button& button) {
    button.onClick.AddOnce(*this, &Controller::WaitForButtonClick);
    // RemoveAllListener keeps its entries, so a button that is listened on again is already here
    // and gets no second one.
    if (std::ranges::find(assignedOnClick, Ref<Button>(button)) == assignedOnClick.end())
        assignedOnClick.emplace_back(button);
}

void Controller::RemoveAllListener() {
    for (const auto& button : assignedOnClick) {
        if (button) button->onClick.Remove(*this, &Controller::WaitForButtonClick);
    }
}

void Controller::ResetTutorialInfo() {
    RemoveAllListener();
    assignedOnClick.clear();
}

void Controller::WaitForPanelToCloseForNextStep(Ref<Node> panel) {
    StartRoutine(AdvanceWhenClosed(panel));
}

// Looks every tenth of a second. A panel that is destroyed, or was never given, counts as closed.
Routine Controller::AdvanceWhenClosed(Ref<Node> panel) {
    constexpr float Glance = 0.1f;
    while (panel && panel->IsActiveInHierarchy()) co_await Seconds(Glance);
    NextHintStep();
}

void Controller::OnButtonClick_Skip() {
    if (currentRunTutorial) currentRunTutorial->OnSkipTutorial();
}

void Controller::SkipButtonPressed() {
    // Steps count from 1, so 0 is a number for the tutorial to end on.
    if (currentRunTutorial) currentRunTutorial->StartTutorialStep(tutorialStep = 0);
}

// Two sets of routines are stopped: the tutorial's own timers, and the controller's waits for
// panels. The continuation is kept, for the next check to call. With no tutorial running, this
// still resets the stage.
void Controller::TutorialEnded() {
    if (const auto ended = std::exchange(currentRunTutorial, nullptr)) ended->StopAllRoutines();
    isTutorialRunning = false;
    StopAllRoutines();
    ResetTutorialInfo();
    stage->RemoveAllHighlight();
    stage->DefaultUIState();
}

void Controller::StartTestHints() {
    if (toTestHint.empty()) return Qor_ToastMessageController::ShowToastMessage("Enter Test Hints in test list first");
    TutorialEnded();
    // Starts the tutorial without asking whether it can play, so one already seen can be tested
    // again.
    StartNewTutorialFromQueue(toTestHint.front());
}

void Controller::ClearTutorialStats() {
    uiTutorialsStatus.ClearGameplayAndEvents();
    SaveUIStatusData();
}

void Controller::ResetKeys() {
    uiTutorialsStatus = {};
    SaveUIStatusData();
}

}  // namespace dm
