#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/economy/season_pass/season_pass_data.hpp"

namespace dm {

class Image;
class Particles;
class Text;

/// What the main panel shows. While it plays an animation, that is an earlier state than the stored one.
struct Qor_DazirPassPanelUIData {
    SeasonPassStateData state;
    bool isSeasonPassPurchased;

    /// The stored state, less some keys.
    static Qor_DazirPassPanelUIData Current(int keysEarlier = 0);
};

/// A step's two rewards side by side: one amount under both when they match, else one under each.
class Qor_DoubleDazirPassRewardCellView : public Component {
public:
    std::string RewardAmountTextFormat = "x{0}";
    std::vector<Ref<Image>> rewardImages;
    std::vector<Ref<Text>> rewardText;

    void SetSeasonPassCellReward(const Rewards& rewards);
};

/// One track's side of a step.
class Qor_DazirPassUICellRewardInfo : public Component {
public:
    explicit Qor_DazirPassUICellRewardInfo(SeasonPassState track) : track_(track) {}

    Ref<Node> rewardViews, tickObject, lockObject, rewardClaimButtonObject;
    Ref<Particles> burstParticles;

    void Show(int step, const Qor_DazirPassPanelUIData& data);
    /// Says what a gift box holds, or why the reward cannot be claimed.
    void OnRewardInfoButtonClick();
    void OnRewardClaimButtonClick();

    void OnPlayLockObjectOutAnimation();
    void OnPlayTargetScaleAnimation();
    /// Pops the claim button in, after `delay`, while the reward can be claimed.
    void OnPlayClaimButtonPopAnimation(float delay);
    void OnPlayTickObjectAnimation();
    /// Pays the reward through the pass's claimer, and ticks it off.
    void OnPlayClaimAnimation();

private:
    const Rewards& GetRewards() const;

    SeasonPassState track_;
    int step_ = -1;
};

/// One step: its number on a bar between its two rewards.
class Qor_DazirPassRewardCellUI : public Component {
public:
    Ref<Qor_DazirPassUICellRewardInfo> free, paid;
    Ref<Image> progressBarFillImage, progressCountBG, glowImage;
    /// Holds the bar, which only the step in progress shows.
    Ref<Node> progressParent;
    /// Lines along the cell's top and bottom, which draw out as the step comes into progress.
    Ref<Node> topSeperatorImage, bottomSeperatorImage;
    Ref<Text> rewardCellIndexText;

    void RefreshUI(int step, const Qor_DazirPassPanelUIData& data);
    /// The glow and the separators mark the step in progress; this takes them away until it plays.
    void HideTarget();
    Tween OnPlayTargetInAnimation();
    Tween OnPlayTargetOutAnimation();
    /// Fills the bar of a step that has just been reached; its number turns green on the way.
    void OnPlayProgressFillAnimation(float from);

private:
    void RefreshTargetCountBG(bool reached);
    /// Glow as the step's state has it, separators drawn out.
    void ResetUIAnimations(bool inProgress);
    Tween FadeGlowAndSeparators(float alpha, float separatorsX);
};

}  // namespace dm
