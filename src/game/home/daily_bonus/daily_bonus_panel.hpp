#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/ads/ads_master.hpp"
#include "game/home/daily_bonus/daily_bonus.hpp"

namespace dm {

class Animator;
class Image;
class Particles;
class Qor_PopOnOffHelper;
class ScrollView;
class Text;

/// One day in the panel.
class Qor_DailyRewardCell : public Component {
public:
    enum class RewardStatus { previous, current, next };

    Rewards myRewardData;
    Ref<Image> plate, rewardImage;
    /// The way from this day to the next.
    Ref<Image> FillerImage;
    Ref<Particles> barReacgedPS;
    Ref<Node> glowObject, ClaimedImage, ClaimTommorowImage, ArrowInFiller;
    /// A chest day's: its "ChestOpen" clip shakes the chest open in a puff of smoke.
    Ref<Animator> chestAnimator;
    std::vector<Ref<Particles>> smokes;

    /// `daysAgo` is counted back from the step to collect next.
    void SetData(int daysAgo, bool canCollect);
    /// Pops in after `delay`, and then runs its filler up; the earlier days' go first.
    void PlayAnimation(float delay);
    /// For the day that has just been collected.
    void MakeItCollected();
    /// Says what a chest holds, or why the day cannot be collected.
    void ClickedOnButton();
    void _setChestOpenImage();

    void OnEnable() override;

private:
    void PlayArrow();
    void ShowChest(bool open);
    void CheckForChestAction();

    int daysAgo_ = 0;
    float filled_ = 0;
    RewardStatus myRewardStatus = RewardStatus::next;
    bool collectable_ = false;
};

/// The daily bonus's panel and its home button. The claim is paid for with a rewarded ad.
class Qor_DailyBonusRewardController : public Component, public Qor_IAdRewardProvider {
public:
    static inline Ref<Qor_DailyBonusRewardController> instance;

    explicit Qor_DailyBonusRewardController(DailyBonus bonus) : bonus(std::move(bonus)) {}

    const DailyBonus bonus;
    Ref<Qor_PopOnOffHelper> PanelDetetor;
    Ref<ScrollView> scroll;
    std::vector<Ref<Qor_DailyRewardCell>> cells;
    Ref<Node> IndiacationObject, currentActiveClaimBtn, countdown, CloseBtn;
    Ref<Text> buttonText, TimeRemaningTxt, bestStreakDayText, mileStoneDayText, mileStoneRewardText;
    Ref<Image> mileStoneRewardImage;

    bool CanCollectReward() const { return bonus.CanCollectReward(); }
    void OpenPanel(Action onClose = {});
    /// Unless forced, this waits for a running tutorial.
    void ClosePanel(bool force = false);
    void CloseWithoutEndCall();
    void ClickedOnMoreInfoForMileStone();
    /// Sets the deadline to the start of the day that many days ahead, and shows it.
    void RunFromNow(int days);

    void WatchAds() override;
    void GiveAdWatchReward() override;

    void Awake() override;
    void Start() override;

private:
    void OnTimeUpdate();
    void SetStatus();
    /// The milestone's day and its reward: a chest for several, else the reward and its amount.
    void SetTopPanelData(int step);
    void RaiseNotice();
    void DailyBonusCollectFromrewardCollect();

    Action OnCloseAction;
    /// As it is shown.
    bool canCollectCurrentReward = false;
};

}  // namespace dm
