#pragma once

#include "game/economy/season_pass/season_pass_cell.hpp"

namespace dm {

class Qor_DazirPassRewardsClaimer;
class Qor_PopOnOffHelper;
class RecyclingList;
namespace kit {
class Progress;
}

/// The "Bonus Bank" below the last step.
class Qor_DazirPassCoinChestUI : public Component {
public:
    Ref<Image> chest;
    Ref<Text> coins;
    Ref<Node> lockParent, claimButtonParent, claimedParent;
    Ref<Particles> sparkles;

    void RefreshUI(const Qor_DazirPassPanelUIData& data);
    void OnPlayChestActiveAnimation();
    void OnShowInfoPopUp();
};

/// The pass's main screen: the keys towards the next step, above the list of all steps.
class Qor_DazirPassUIPanel : public Component {
public:
    static constexpr float CellHeight = 270, ChestHeight = 620, FooterHeight = 200, TopHeight = 190;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<kit::Progress> seasonPassProgressFill;
    Ref<Node> target, seasonPassIndexParent, seasonPassCoinsChestParent, activateButton;
    Ref<Text> seasonPassIndexText, seasonPassCoinsChestText, m_passName_Gold;
    /// Shown while the first step is in view.
    Ref<Node> topParentObject;
    Ref<Particles> fillbarParticles, nextTargetParticles;
    Ref<RecyclingList> rewardsScrollView;
    Ref<Qor_DazirPassCoinChestUI> seasonPassCoinChestUI;
    Ref<Qor_DazirPassRewardsClaimer> seasonPassRewardsClaimer;

    void Open() { OpenWith(Qor_DazirPassPanelUIData::Current()); }
    void Close();

    // Both of these open the panel, and block the input while they play.

    /// The locks fall off the paid track.
    void OnPlayPassClaimAnimations() { StartRoutine(UnlockPaidTrack()); }
    /// The latest key completes a step; the panel closes afterwards.
    Routine OnPlayKeyClaimAnimation();

    void Awake() override;

private:
    void OpenWith(const Qor_DazirPassPanelUIData& data);
    void RefreshUI(const Qor_DazirPassPanelUIData& data);
    void RefreshPassTargetUI(const SeasonPassStateData& state);
    /// The offset at which the last step reached is at the top.
    float CurrentOpenLevelOffset() const;
    Tween ScrollToCurrentOpenLevel(float seconds);
    /// None while the step is out of view.
    Ref<Qor_DazirPassRewardCellUI> CellOf(int step) const;
    std::vector<Ref<Qor_DazirPassUICellRewardInfo>> PaidTracksInView() const;
    Routine UnlockPaidTrack();
    Routine FillBar(SeasonPassStateData after);
    Routine ChangeStep(Qor_DazirPassPanelUIData after);

    std::optional<Qor_DazirPassPanelUIData> seasonPassPanelUIData;
};

}  // namespace dm
