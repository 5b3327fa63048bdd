#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/events/solo/secret_box/secret_box.hpp"

namespace dm {

class CanvasGroup;
class Qor_ItemBoardController;
class Qor_MeowMysteryGameOverPanel;
class Qor_MeowMysteryStand;
class Qor_MeowMysteryStepBarController;
class Qor_MoveItemInfo;
class Qor_PopOnOffHelper;
class SecretBoxCoach;
class Text;

/// One game of Zizo Rorazod: a ladder of steps, at each of which a gift is picked. A reward goes onto the board; a
/// bomb takes the board unless the player continues.
class Qor_MeowMysteryView : public Component {
public:
    /// The game on screen, while there is one.
    static inline Ref<Qor_MeowMysteryView> instance;

    explicit Qor_MeowMysteryView(std::vector<Qor_MeowMysteryScriptable> steps) : myRewardData(std::move(steps)) {}

    std::vector<Ref<Qor_MeowMysteryStand>> myGiftStands;
    Ref<Qor_MeowMysteryStepBarController> stepBar;
    Ref<Qor_ItemBoardController> board;
    Ref<Qor_MeowMysteryGameOverPanel> gameOverPanel;
    Ref<SecretBoxCoach> coach;
    Ref<Qor_MoveItemInfo> moveItem;
    Ref<Qor_PopOnOffHelper> detector, exitPanelDetector;
    Ref<Node> PlayBtn, ClaimButton, ContinueBtn, continueFreePart, continueCoinPart, diamondPart;
    Ref<Node> tutorialParent, tutorialHerderTextObject, gloveFoundText, centerPosTransform, GrandPrizeParent,
        grandPrizeGold;
    Ref<Text> continueCoinAmountText, youHaveDiamondAmount;
    Ref<CanvasGroup> newStageText;

    void AddToBaseMenuSection() { instance = this; }
    /// With the grand prize on it.
    void ShowMenu();
    void SetupEvent();
    void PlayButtonClicked();
    /// Free the first time ever, and otherwise for coins.
    void ContinueAndRetryButtonClicked();
    /// Continues without payment.
    void WatchAdToContinueClicked();
    /// The same, but the next continue costs more.
    void NotEnoughCoinAction();
    void CollectButtonClicked();
    void _ClickedOnCloseBtn();
    void CloseExitPanel();
    void CloseMenuWithoutActionButton();
    bool IsWaitingToContinue() const { return waitingToContinue_; }

    // For the gifts

    void ClickedOnGift(int indexOfClickedGift, bool wasCoal);
    void ShowItemJumpAnimation(int baseIndex);
    const RewardDataType& ContentOf(int gift) const { return randomizedWithFixData.at(gift); }
    /// How many steps have been cleared.
    int GetMyStep() const { return currentStep; }
    static const char* GetMySpineSkin(int step);
    bool IsNewSkinGroup() const;
    void FadeInNewStageText();
    void FadeOutNewStageText();

    void OnEnable() override;
    void OnDisable() override;

private:
    void AddIntoStep() { ++currentStep; }
    void DrawStep();
    Routine Open();
    void OnItemJumpEnd();
    Routine AwardGrandPrize();
    Routine BombSequence(int bomb);
    void OfferContinue();
    Routine ContinueSequence();
    void ShowBalance();
    std::vector<Ref<Qor_MeowMysteryStand>> GiftsBut(int index) const;
    static void ScaleBottomButton(Ref<Node> button, bool scaleDown, float dealy = 0);

    std::vector<Qor_MeowMysteryScriptable> myRewardData;
    Rewards randomizedWithFixData;
    int currentStep = 0, totalTimeRetryUsed = 0, currentContinueAmount = 0;
    /// The gift in which this step's bomb was found.
    std::optional<int> IndexOfCoalGift;
    /// Closing and collecting are ignored meanwhile.
    bool isAnimationPlaying = false;
    bool waitingToContinue_ = false;
    Tween FadeInTween, FadeOutTween;
};

}  // namespace dm
