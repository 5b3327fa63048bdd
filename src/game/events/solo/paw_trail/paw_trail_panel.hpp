#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/view.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Image;
class Particles;
class Qor_PawTrailFeastEvent;
class Qor_PopOnOffHelper;
class Text;
namespace kit {
class Progress;
}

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
    Ref<Particles> barFillPS, bigSplashPs;
    Ref<Qor_PopOnOffHelper> panelDetector, grandDeteactor, startDeteactor;
    std::function<View(int step)> cardTemplate, rewardTemplate;

    void OpenBoosterHarvestController();
    void CloseBoosterHarvestController();
    void OpenStartPanel(Action closeAction);
    void CloseStartPanel();
    void GrandRewardClaim();
    void AddIntoCollection(int amount);
    void _TestClear();

    void Start() override;
    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;

private:
    void Tick();
    void RefreshBarData();
    Routine CollectLoop();
    /// Shows the item at the centre, `showScale` times its size, and then throws it onto `landing`.
    Routine FlyToBar(Sprite item, std::string amount, float showScale, Ref<Node> landing);
    Routine IntroduceStep(bool isNewTargetType);
    Routine PayStep();
    void EndStep();

    Ref<Qor_PawTrailFeastEvent> boosterHarvestEvent;
    RoutineHandle collecting_;
    Action startPanelCloseAction;
};

}  // namespace dm
