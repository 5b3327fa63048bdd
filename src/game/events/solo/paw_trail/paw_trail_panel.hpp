#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "engine/view.hpp"
#include "game/events/framework/basic_event.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Button;
class Canvas;
class Image;
class Particles;
class Qor_BaseHintUIView;
class Qor_PawTrailFeastEvent;
class Qor_PopOnOffHelper;
class Text;
namespace kit {
class Progress;
}

/// What the current step asks for.
class Qor_CollectionEvent_HintPanel : public Component {
public:
    Ref<Qor_BaseHintUIView> hintView;
    std::vector<Ref<Image>> targetImages;
    Ref<Text> targetName;

    void OpenInfoData(EventGoalTarget eventTarget);
    static std::string GetTargetName(EventGoalTarget) { return "Rocket"; }
};

/// The event's bar on the home page, its list of steps and its grand prize. As a step of the start sequence, it pours
/// what a level has won into the bar, and pays the steps that fill.
class Qor_PawTrailFeastController : public BaseLevelSceneStartAnimation {
public:
    struct Bar {
        Ref<kit::Progress> progress;
        Ref<Image> targetImage;
        Ref<Node> rewardHolder;
    };

    explicit Qor_PawTrailFeastController(Qor_PawTrailFeastEvent& event);

    /// That of the home page, then the panel's.
    std::vector<Bar> bars;
    std::vector<Ref<Text>> timerTexts;
    Ref<Node> allHolder, cards, itemToAnimateHolder, coinCase;
    Ref<Text> animationObjectAmount;
    Ref<Image> ItemToAnimate;
    Ref<Image> blackBG;
    /// Leaves the bar in sight, which then draws above it.
    Ref<Image> blackBGNoProgressBar;
    Ref<Canvas> barCanvas;
    Ref<Node> tapToClaimPart, tapToClaimText;
    Ref<Button> tapToClaimButton;
    Ref<Particles> barFillPS, bigSplashPs;
    Ref<Qor_PopOnOffHelper> panelDetector, grandDeteactor, startDeteactor;
    Ref<Qor_CollectionEvent_HintPanel> hintPanel;
    std::function<View(int step)> cardTemplate, rewardTemplate;

    /// The bar's tap: the panel, once the clock has been checked.
    void OnTabClick();
    void OpenBoosterHarvestController();
    void CloseBoosterHarvestController();
    void ClickedMoreInfoBtn();
    void OpenStartPanel(Action closeAction);
    void CloseStartPanel();
    void GrandRewardClaim();
    void AddIntoCollection(int amount);

    // The bar can also ask for a tap before it shows a reward, and fly the reward out of the bar to where it is kept.
    // The collection does neither; testers see both.
    void ShowTapToClaimPanel();
    void HideTapToClaimPanel();
    void OnTapToClaim() { isWaitingForAction = false; }
    void WaitForAction() { isWaitingForAction = true; }
    /// Whether the tap has come.
    bool IsWaitingForAction() const { return !isWaitingForAction; }
    void ShowBlackBGOverProgress(bool status);
    /// Both are paused.
    Tween PlayRewardCollectAnimation();
    Tween PlayRewardJumpAnimation();
    void PlayRewardFlight();
    /// For testers: adds to the current step, or starts the run again.
    void AddScore(int score);
    void _TestClear();

    void Start() override;
    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;

private:
    void Tick();
    void RefreshBarData();
    Routine CollectLoop();
    /// Shows the item at the centre, `showScale` times its size, and then throws it onto `landing`.
    Routine FlyToBar(Sprite item, std::string amount, float showScale, float jumpPower, Ref<Node> landing);
    Routine IntroduceStep(bool isNewTargetType);
    Routine PayStep();
    void EndStep();

    Ref<Qor_PawTrailFeastEvent> boosterHarvestEvent;
    Routine RewardFlight();

    RoutineHandle collecting_;
    bool isWaitingForAction = false;
    Action startPanelCloseAction;
};

}  // namespace dm
