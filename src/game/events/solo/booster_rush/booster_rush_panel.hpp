#pragma once

#include <array>

#include "game/events/solo/booster_rush/booster_rush_event.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Animator;
class CanvasGroup;
class Image;
class Particles;
class Qor_MySpriteMerger;
class Qor_PopOnOffHelper;

/// The three hats, with the player's own lit. After a win it shows the step from one to the next.
class Qor_BoosterRushPanelHandler : public Component {
public:
    struct StepView {
        Ref<Node> hat, pointArrow;
        /// The hat on its cushion, grey until it is won.
        Ref<Qor_MySpriteMerger> hatPicture;
        /// Over the hat and its caption, and of the frame behind them.
        Ref<CanvasGroup> tint, selectedPanlImage;
        /// Of the step's mark on the bar, lit once the step is passed.
        Ref<CanvasGroup> pointTint;
    };

    Ref<Qor_PopOnOffHelper> panelDetector;
    std::array<StepView, Qor_BoosterRushEvent::TopStep> steps;
    Ref<Image> fillBar;
    Ref<Node> progressArrow, ActiveParticaleSystem;
    Ref<Particles> scaleSplashParticale;

    void OpenPanel(bool playCurrentStepAnimation, Action closeAction);
    void OpenNoAnimation() { OpenPanel(false, {}); }
    /// Refused while the step is being shown.
    void ClosePanel();

private:
    void SetMyView(int step);
    void Light(int step);
    float ArrowXAt(int step) const;
    Routine GainStep(int step);

    Action CloseAction;
    bool isPlayingAnimation = false;
};

/// Makes the play button jump for joy after a win.
class Qor_BoosterRushAnimationController : public Component {
public:
    static inline Ref<Qor_BoosterRushAnimationController> instance;

    Ref<Animator> PlayButtonAnimation;
    Ref<Particles> playButtonPS;

    void PlayLevelWinAnimation(Action OnAnimationEndAction) { StartRoutine(Jump(std::move(OnAnimationEndAction))); }
    /// The hat's skin for a step, and the jump that would change it. The hats are pictures, so nothing calls either.
    static std::string GetSkinName(int step) { return "Cap" + std::to_string(step == 2 || step == 3 ? step : 1); }
    Routine _hatJump();

    void Awake() override { instance = this; }

private:
    Routine Jump(Action onEnd);
};

// The two steps of the start sequence that play them.

class Qor_LevelButttonAnimationPlayer : public BaseLevelSceneStartAnimation {
public:
    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;
};

class Qor_BoosterRushPopupOpen : public BaseLevelSceneStartAnimation {
public:
    Ref<Qor_BoosterRushPanelHandler> panel;

    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;
};

}  // namespace dm
