#pragma once

#include "game/ui/tutorial/tutorial_controller.hpp"

namespace dm {

/// Leads a signed-in player to their first Vuru Davura match. The event adds and wires it.
class Qor_UITutorial_ZivevozorEdoru : public Qor_IUITutorialBase {
public:
    /// Whether the event runs today, and is ready for a first match that has not been started.
    std::function<bool()> awaitsFirstMatch;
    /// On the events page, and in the popup that it opens.
    Ref<Button> uiButton, PlayBtn;
    /// Active while that popup is open.
    Ref<Node> Detector;

    bool CanPlayTutorial() override;
    void StartTutorialStep(int tutorialStep) override;
    void TuronOffNew() override { Status().isShowedZivevozorEdoruHint = true; }

private:
    static bool IsEventTabOpen();
    bool IsMainPanelOn() const { return Detector->IsActiveInHierarchy(); }
    void Announce();
    void GoToEvents();
    void AskToPress(Button& button);
};

}  // namespace dm
