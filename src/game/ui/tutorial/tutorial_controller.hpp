#pragma once

#include <vector>

#include "engine/scene/node.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"
#include "game/ui/tutorial/tutorial_status.hpp"

namespace dm {

class Button;
class Qor_UITutorialController;
class TutorialStage;

/// A guided sequence of steps that plays once.
class Qor_IUITutorialBase : public Component {
public:
    Ref<Qor_UITutorialController> tutorialsController;

    virtual bool CanPlayTutorial() = 0;
    /// Steps count from 1; a number that the tutorial does not know ends it.
    virtual void StartTutorialStep(int tutorialStep) = 0;
    /// An override undoes what only it has set up, and then calls this.
    virtual void OnSkipTutorial();
    /// Marks it as seen, so that it can no longer play.
    virtual void TuronOffNew() = 0;

    static bool IsTutorialAvalibleFor(std::string_view key);

protected:
    /// Marks it as seen for good, and hands over to the next tutorial or to whatever waits for them all.
    void TutorialEnded();
    /// For a last step in which the player is free again: marks it as seen, and stops holding the screen.
    void LetGo();

    TutorialStage& Stage() const;
    Qor_UITutorialsStatus& Status() const;
    Action NextStep() const;
    // A skip cancels both.
    void ExecuteAfter(float seconds, Action task);
    void ExecuteWhen(std::function<bool()> condition, float realDelay, Action task);
};

/// Plays the tutorials of a scene, one at a time. In the home scene it is a step of the start sequence.
class Qor_UITutorialController : public BaseLevelSceneStartAnimation {
public:
    static inline Ref<Qor_UITutorialController> Instance;

    /// The controller below `scene`, which is put there when first asked for.
    static Qor_UITutorialController& In(Node& scene);
    /// Registers a new tutorial, for the feature to wire. The earlier ones play first.
    template <std::derived_from<Qor_IUITutorialBase> T>
    T& AddTutorial() {
        T& tutorial = GetNode().Add<T>();
        tutorial.tutorialsController = this;
        allPossibleTutorials.emplace_back(tutorial);
        return tutorial;
    }

    Ref<TutorialStage> stage;
    /// Other features hold their popups back while it is set.
    bool isTutorialRunning = false;
    bool checkedForHint = false;
    Qor_UITutorialsStatus uiTutorialsStatus;

    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override { CheckForAnyUITutorial(std::move(onOver)); }
    /// Starts the first tutorial that can play. With none, it calls the last continuation given, once.
    void CheckForAnyUITutorial(Action continuation = {});

    // The ways to the next step.
    void NextHintStep();
    /// The dialog's continue control.
    void ContinueButtonClicked() { WaitForButtonClick(); }
    /// Until the next step, a tap on `button` takes the tutorial on.
    void ListenOnButton(Button& button);
    /// What a button that `ListenOnButton` was given calls.
    void WaitForButtonClick();
    void WaitForPanelToCloseForNextStep(Ref<Node> panel);
    /// Keeps the buttons, to be listened on again.
    void RemoveAllListener();
    /// Also forgets the buttons.
    void ResetTutorialInfo();

    void OnButtonClick_Skip();
    /// Skips by running the tutorial's own ending.
    void SkipButtonPressed();
    /// Takes down all that the running tutorial shows or waits for.
    void TutorialEnded();
    void SaveUIStatusData() const { uiTutorialsStatus.Save(); }

    // For testers
    std::vector<Ref<Qor_IUITutorialBase>> toTestHint;
    void StartTestHints();
    void ClearTutorialStats();
    void ResetKeys();

    void Awake() override;

private:
    void StartNewTutorialFromQueue(Ref<Qor_IUITutorialBase> tutorial);
    Routine AdvanceWhenClosed(Ref<Node> panel);

    std::vector<Ref<Qor_IUITutorialBase>> allPossibleTutorials;
    Ref<Qor_IUITutorialBase> currentRunTutorial;
    int tutorialStep = 1;
    std::vector<Ref<Button>> assignedOnClick;
    Action actionAfterAllTutorials;
};

}  // namespace dm
