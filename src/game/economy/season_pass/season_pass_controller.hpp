#pragma once

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/economy/season_pass/season_pass_progress.hpp"

namespace dm {

class Qor_DazirPassHelpUIPanel;
class Qor_DazirPassLeaderBoardPanel;
class Qor_DazirPassMainButtonUI;
class Qor_DazirPassUIPanel;
class Qor_PopOnOffHelper;
class Qor_RewardCollectionClaimer;
class Text;

/// Runs the monthly pass in the home scene: its period, its claims and its purchase, and the way between its screens.
class Qor_DazirPassController : public Component {
public:
    static constexpr int CookPassFrameIndex = 15;
    static inline Ref<Qor_DazirPassController> instance;
    static inline Event<> onSeasonPassStateChanged, onSeasonPassRewardClaimed;

    const Qor_DazirPassData& seasonPassData = Qor_DazirPassData::Get();
    const SeasonPassPlayerData seasonPassPlayerData;

    Ref<Qor_DazirPassMainButtonUI> seasonPassMainButtonUI;
    Ref<Qor_DazirPassUIPanel> seasonPassPanel;
    Ref<Qor_DazirPassLeaderBoardPanel> leaderBoard;
    Ref<Qor_DazirPassHelpUIPanel> seasonPassHelpPanel;
    Ref<Qor_PopOnOffHelper> seasonPassPurchasePanelDetector, cheatPanel;
    Ref<Qor_RewardCollectionClaimer> seasonPassCollectionSummaryView;
    /// Each shows the time that is left.
    std::vector<Ref<Text>> timerTexts;

    /// None until the pass is unlocked.
    const std::optional<SeasonPassPeriod>& Period() const { return period_; }
    /// Unlocked, whether or not its period still runs.
    bool IsSeasonPassActive() const { return period_.has_value(); }
    bool IsSeasonPassPeriodActive() const;
    bool IsSeasonPassPurchased() const { return IsSeasonPassActive() && SeasonPassPlayerData::IsSeasonPassPurchased(); }
    bool CanPurchaseSeasonPass() const { return IsSeasonPassPeriodActive() && !IsSeasonPassPurchased(); }
    bool IsAnyRewardClaimable() const;

    void OnSeasonPassButtonClick();
    void OnSeasonPassHelpButtonClick();
    /// `closeAction` runs if the player closes the panel without buying.
    void OpenPassPurchasePanel(Action closeAction);
    void ClosePurchasePopupWithClose();
    /// From the main panel, and from the shop; closing leads back there.
    void PassView_OnButtonClick_ActivatePass();
    void Shop_OnButtonClick_ActivatePass();

    /// Stores the claim of a reward that has just been paid. False, with nothing done, for one that cannot be claimed.
    bool OnClaimSeasonPassReward(int step, SeasonPassState track);
    /// For the chest's button.
    void CollectAllRewardsAndShowSummery();
    /// It only shows.
    void OnShowSeasonPassCollectionSummary(const Rewards& collection, Action onEnd);

    // For testers
    int minutesToForwardInLifeTimer = 10;
    void AddSeasonPassKeys(int keysToAdd);
    void ClearSeasonPassPlayerData();
    /// Brings the next heart sooner.
    void IncreaseMinuteTime();
    void ResetInfiniteLifeTimer();
    void OnTestAnimation();

    void Awake() override;
    void Start() override { OnInitializeSeasonPass(); }

private:
    void OnInitializeSeasonPass();
    Routine RunTimer();
    void OnSeasonPassEnded();
    void CloseAllSeasonPassUI();
    void OnSeasonPassPurchased();
    void GivePassProfile() const;
    void SyncProfile() const;
    void RefreshShopButton();

    std::optional<SeasonPassPeriod> period_;
    Ref<Node> seasonPassShopIAPPurchaseButton;
    Action OnclickClose;
};

}  // namespace dm
