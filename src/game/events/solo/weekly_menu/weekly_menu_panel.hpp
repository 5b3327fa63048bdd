#pragma once

#include <vector>

#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Button;
class Image;
class Particles;
class Qor_BaseWeeklyMenu;
class Qor_PopOnOffHelper;
class Text;
namespace kit {
class Progress;
class RewardSlot;
}  // namespace kit

/// Today's task, on its home button and its panel. As a step of the start sequence, it flies a level's progress onto
/// the button, and opens the panel for a new day or a target that is met.
class Qor_WeeklyMenuUIPanel : public BaseLevelSceneStartAnimation {
public:
    Ref<Qor_PopOnOffHelper> detector;
    Ref<Text> mainPanelText, mainPanelInformationText, claimBtnText;
    Ref<kit::Progress> progress;
    Ref<kit::RewardSlot> reward;
    /// Continue closes the panel while the day still counts progress.
    Ref<Button> claimButton, playButton, continueButton;
    Ref<Particles> confetti;
    /// Hidden while a reached target turns into a claim.
    Ref<Node> closeButton;
    /// Show the day's picture, and its time left.
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Text>> timerTexts;
    /// In the order of the weekdays, from Sunday.
    std::vector<Ref<Node>> todayMarks;

    Ref<Node> eventPopupPanelParent, notificationParent;
    Ref<Image> eventProgressFillImage;
    /// The token that flies to the button.
    Ref<Node> rewardObjectParent;
    Ref<Text> tokenText;
    /// Sparkles on the button as the token lands.
    Ref<Particles> particelsobject;

    void ShowWeeklyEventUIPanel();
    void CloseMenuWithoutActionButton();
    void StartOnPlayArea();
    void OnButtonClick_Claim();
    /// Tells the hub's listeners that today's reward waits. Whoever acts on the notice pays the reward.
    void RiseInfoEventCanCollect();
    /// For testers: 0 starts the day again.
    void Cheat(int addedProgress);

    void Start() override;
    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;

private:
    void RefreshView();
    Routine OnPlayKeyCollectAnimation(Ref<Qor_BaseWeeklyMenu> day);
    void OnKeyAnimationOver();
    /// Counts the last level's progress into the bar, and turns "Play" into "Claim".
    Routine OnPlayClaimEnableAnimation(Ref<Qor_BaseWeeklyMenu> day, int added);
    void RewardCollectTabCollectEvent();

    /// Progress that the panel has yet to count in.
    int unshown_ = 0;
};

}  // namespace dm
