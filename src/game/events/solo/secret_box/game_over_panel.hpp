#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "game/ads/ads_master.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Qor_MeowMysteryView;
class Qor_PopOnOffHelper;
class Qor_RewardItemDisplayer;
class Text;

/// Ends or pauses a game: after a bomb, when the player wants to leave with the board, and after the last step.
class Qor_MeowMysteryGameOverPanel : public Component, public Qor_IAdRewardProvider {
public:
    enum class PanelMode { glove_quit, normal_quit, grandPrize_quit };

    explicit Qor_MeowMysteryGameOverPanel(Qor_MeowMysteryView& view) : view_(view) {}

    Ref<Qor_PopOnOffHelper> gamveOverDetector;
    /// The face of the panel in each mode, and the rewards on it.
    std::vector<Ref<Node>> layouts;
    std::vector<Ref<Qor_RewardItemDisplayer>> boardToDisplayItem;
    Ref<Node> watchAd;
    Ref<Text> playWithCoinAmountTxt, diamondValue;

    void ShowGameOverWithGlove(Rewards data, int currentContinueAmount);
    void ShowGameQuit(Rewards data) { SwitchToLayOut(PanelMode::normal_quit, std::move(data)); }
    void ShowGameBigWin(Rewards data) { SwitchToLayOut(PanelMode::grandPrize_quit, std::move(data)); }

    void GiveUpClicked();
    void PlayWithCoinClicked();
    void CollectAndQuitClicked();
    /// Also the back key, which cannot leave a big win uncollected.
    void StayClicked();

    void WatchAds() override;
    void GiveAdWatchReward() override;

private:
    void SwitchToLayOut(PanelMode mode, Rewards data);

    Ref<Qor_MeowMysteryView> view_;
    PanelMode panelStatus = PanelMode::glove_quit;
    Rewards rewardData;
    bool isWatchAdUsed = false;
};

/// A popup that tells whoever opened it when it closes.
class Qor_MeowMysteryPlayPanel : public Component {
public:
    Ref<Qor_PopOnOffHelper> animationDetector;

    void OpenHatPanel(Action closeAction);
    void CloseHatPanel();

private:
    Action closeAction_;
};

}  // namespace dm
