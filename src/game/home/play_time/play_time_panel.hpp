#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace dm {

class Animator;
class Image;
class Qor_PopOnOffHelper;
class RecyclingList;
class Text;
namespace kit {
class Progress;
class RewardSlot;
}  // namespace kit

/// One goal of the ladder.
class Qor_PlayTimeRewardCell : public Component {
public:
    /// More rewards than this show as a chest.
    static constexpr int showChestRewardCount = 2;
    /// More rewards than this are listed when the goal is tapped; fewer are told about.
    static constexpr int ListedRewardCount = 3;

    Ref<Image> plate, currentFillBar;
    Ref<Text> stepTargetAmountText;
    /// In place of the claim button while the goal is still ahead: its minutes, which tell about it when tapped.
    Ref<Text> claimBtnText;
    std::vector<Ref<kit::RewardSlot>> rewardSlots;
    Ref<Node> chestImage, claimBtn, claimedStamp;
    /// "ClaimButton_In" brings in the claim button of the goal just reached; "Collect_Claim" stamps a claim.
    Ref<Animator> collectAnimation;

    void UpdateData(int goalNumber);
    /// Pops in after `delay`.
    void PlayAnimation(float delay);
    /// Asks for an ad, and pays without waiting for it.
    void WatchAds();
    void ClickedOnCellRewardImage();
    void PlayCellClaimReward();

    void Update() override;

private:
    int index = 0;
};

/// The ladder's panel and its home button.
class Qor_PlayTimeRewardController : public Component {
public:
    static constexpr float CellHeight = 190;
    static inline Ref<Qor_PlayTimeRewardController> instance;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<RecyclingList> verticalScrollList;
    Ref<Text> comeBackTimerText, bestStreakCountText;
    Ref<kit::Progress> nextMileStone;
    /// The next milestone's reward; a chest that lists them, where it pays several.
    Ref<kit::RewardSlot> nextMileStoneReward;
    Ref<Node> mileStoneChestInfoBtnRect;
    Ref<Node> playTimereward, _notificationIcon;

    void OpenPanel();
    void ClosePanel();
    void OnMileStoneClick();
    /// The cell that shows that goal now, if one does: the list lends its cells to the goals in view.
    Ref<Qor_PlayTimeRewardCell> CellOf(int goalNumber) const;

    void Awake() override;
    void Start() override;

private:
    void UpdateTopBarInfo();
    void OnStepCompleted();
    Routine PlayOpening();

    bool isPanelAlreadyOpen = false;
};

}  // namespace dm
