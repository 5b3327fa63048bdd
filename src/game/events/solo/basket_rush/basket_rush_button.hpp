#pragma once

#include "game/events/solo/basket_rush/basket_rush_screens.hpp"
#include "game/events/solo/solo_layouts.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Qor_WeekMonthlyEventTimer;

/// The event's way in: its home button, its card, and the screen that a tap on either leads to.
class Qor_BasketRushEventUIButton : public Component {
public:
    Ref<Qor_WeekMonthlyEventTimer> weekTimer;
    /// Shown while the event runs.
    Ref<Node> eventPopupPanelParent;
    GoalButton parts;
    /// What a tooltip about the lock points at.
    Ref<Node> eventPopupPanelLock;
    Ref<Qor_BasketRushEventUIView> eventView;
    Ref<Qor_BasketRushEventUnlockUIView> santasFortuneEventUnlockUIView;
    Ref<Qor_BasketRushEventEndPanel> santasFortuneEventEndPanel;

    void OnButtonClick_EventButton();

    void Awake() override;

private:
    void CheckForButtonEnable();
    void LockBtnClicked();
};

/// Flies the baskets of the last level into the home button.
class Qor_BasketRushUIButtonAnimation : public Component {
public:
    Ref<Qor_BasketRushEventUIButton> santaFortuneEventUIButton;
    Ref<Node> rewardObjectParent;
    Ref<Text> progressText;

    /// When they earn a chest, that is opened in place of calling `onOver`.
    void OnPlayKeyCollectAnimation(Action onOver = {});

private:
    void OnKeyCollectAnimationOver(const Action& onOver);
};

/// The event's step of the start sequence: new baskets, else the end panel, else the join popup. A popup ends the run.
class Qor_BasketRushEventProgressAnimationPlayer : public BaseLevelSceneStartAnimation {
public:
    Ref<Qor_BasketRushUIButtonAnimation> santasFortuneUIButtonAnimation;

    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;
};

}  // namespace dm
