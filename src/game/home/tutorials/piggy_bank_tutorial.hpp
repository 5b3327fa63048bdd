#pragma once

#include "game/ui/tutorial/tutorial_controller.hpp"

namespace dm {

/// Introduces the piggy bank, one level before its button comes to stay. The piggy bank adds and wires it.
class Qor_UITutorial_ChefsSavingsUnlock : public Qor_IUITutorialBase {
public:
    static constexpr int Level = 49;

    Ref<Button> piggyBankOpenBtn, infoBtn;
    Ref<Node> piggyBankPanelBG;
    /// Tells the piggy bank what to call when its panel next closes.
    std::function<void(Action)> setCloseAction;

    bool CanPlayTutorial() override;
    void StartTutorialStep(int tutorialStep) override;
    void TuronOffNew() override { Status().isShowedPiggyBankUnlockHint = true; }

private:
    void RevealButton();
    void AskToOpen();
    void Explain();
    void AskForInfo();
};

}  // namespace dm
