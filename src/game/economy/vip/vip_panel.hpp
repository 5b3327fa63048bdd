#pragma once

#include "game/economy/vip/vip.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Text;
namespace kit {
class TabStrip;
}

/// Sells the three sizes of the pass, shows a running one's time, and hands out its daily reward.
class Qor_VIPPassUIPanel : public Component {
public:
    static inline Ref<Qor_VIPPassUIPanel> Instance;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<kit::TabStrip> SideButtons;
    /// One for each size.
    std::vector<Ref<Node>> pages, IAPButtons;
    /// One of each for each size. While a pass runs, every size shows that pass's rewards.
    std::vector<Ref<Node>> PurchaseRewardInfos, DailyRewardInfos;
    Ref<Node> panelPurchasedButton, timerParent, rewardMark;
    Ref<Text> timerText;

    void OnOpenPopUp(Action actionToCallOnClose);
    void OnButtonClick_Close();
    /// The home button. The day's reward is handed out on arrival, not here.
    void OnButtonClick_VIPOffer();
    /// Pops the inner panel when it switches from one size to another.
    void ShowSize(int index);
    /// Runs the action at once when no reward is due.
    void OnCheckForTodayRewardCollect(Action actionToCallOnAnimationOver);

    void Awake() override { Instance = this; }
    void Start() override;

private:
    void SetUI(int index);
    void RefreshPurchaseState();
    void OnVIPOfferPurchaseSuccessfull(const Qor_VIPPassData& pass);

    Action actionToCallOnClose;
    bool IsInitialOpenOnce = false;
};

/// On arrival, pays the day's reward; or offers the pass to a player who has lost after half an hour of play.
class Qor_VIPPassDailyAnimationPlayer : public BaseLevelSceneStartAnimation {
public:
    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;
};

}  // namespace dm
