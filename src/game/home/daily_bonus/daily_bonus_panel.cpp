#include "game/home/daily_bonus/daily_bonus_panel.hpp"

#include "engine/ui/scroll_view.hpp"
#include "game/backend/analytics/global_analytics.hpp"
#include "game/backend/time/clock_guard.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/event_info.hpp"
#include "game/core/game_delegates.hpp"
#include "game/home/events_shortcut.hpp"
#include "game/home/time_text.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {

using Controller = Qor_DailyBonusRewardController;
using enum Qor_DailyRewardCell::RewardStatus;

void Qor_DailyRewardCell::SetData(RewardStatus status, bool canCollect) {
    myRewardStatus = status;
    collectable_ = status == current && canCollect;
    const bool isChest = myRewardData.size() > 1;
    plate->sprite = collectable_ ? kit::look::Card(kit::Tone::Green)
                    : isChest    ? kit::look::Card(kit::Tone::Gold)
                                 : kit::look::Card();
    if (isChest) rewardImage->sprite = Qor_SpriteCollection::GetChestSpirte(RewardChestType::GOLD, status == previous);
    rewardImage->SetAlpha(status == previous ? 0.5f : 1);
    glowObject->SetActive(collectable_);
    ClaimedImage->SetActive(status == previous);
    ClaimTommorowImage->SetActive(status == current && !canCollect);
}

void Qor_DailyRewardCell::ClickedOnButton() {
    if (myRewardData.size() > 1) return RewardTooltip().OnShowPopUpInformation({.rewards = myRewardData}, GetNode());
    if (collectable_) return;
    RewardTooltip().OnShowPopUpInformation(
        {.text = myRewardStatus == previous ? "You have already colleted reward!"
                                            : "Come back tomorrow to collect reward!"},
        GetNode());
}

void Controller::Awake() {
    instance = this;
    ui_hooks::dailyRewardWanted.Add(*this, [this] { OpenPanel(); });
    Qor_GameDelegates::onUserDataChaged.Add(*this, &Controller::SetStatus);
}

void Controller::Start() {
    Qor_ClockTimeUpdateDetector::CheckForTimeMismatchAndOpenPopUpIfMismatch([this] { SetStatus(); });
    InvokeRepeating(1, 1, [this] { OnTimeUpdate(); });
}

void Controller::OnTimeUpdate() {
    if (bonus.BreakStreakIfLate() || bonus.CanCollectReward() != canCollectCurrentReward) SetStatus();
    TimeRemaningTxt->SetText(TwoUnitText(bonus.TimeToNextReward()));
}

void Controller::SetStatus() {
    bonus.BreakStreakIfLate();
    const bool open = canCollectCurrentReward = bonus.CanCollectReward();
    const int step = bonus.GetMyClaimedIndex();
    for (int day = 1; day <= std::ssize(cells); ++day)
        cells[day - 1]->SetData(day < step ? previous : day == step ? current : next, open);

    IndiacationObject->SetActive(open);
    ShowWaitingOnEventsTab(EventsTab::dailyReward, open);
    currentActiveClaimBtn->SetActive(open);
    countdown->SetActive(!open);
    buttonText->SetTerm(open ? "Collect" : "Open");
    TimeRemaningTxt->SetText(TwoUnitText(bonus.TimeToNextReward()));
    bestStreakDayText->SetTerm("Best streak: {0}", {bonus.GetMyBestStreak()});
    mileStoneDayText->SetTerm("Day {0}", {bonus.GetNextMileStoneForStep(step)});
    RaiseNotice();
}

void Controller::RaiseNotice() {
    EventInfo notice{.eventName = "Daily Reward",
        .status = EventStatus::completedAndCollected,
        .eventIconSprite = "noto/wrapped-gift",
        .eventCollectMessage = "Your daily reward is waiting!"};
    if (canCollectCurrentReward) {
        notice.status = EventStatus::completedAndCanCollect;
        notice.eventAction = Call(*this, &Controller::DailyBonusCollectFromrewardCollect);
        notice.rewardDataIfCanCollect = bonus.RewardsOf(bonus.GetMyClaimedIndex());
    }
    Qor_GameDelegates::Raise_OnEventDataUpdate(notice);
}

void Controller::OpenPanel(Action onClose) {
    OnCloseAction = std::move(onClose);
    OnTimeUpdate();
    PanelDetetor->SetActive(true);
    if (canCollectCurrentReward) PlaySound(Qor_AudioName::event_DailyRewardNewDay, MyAudioPlayType::Frame);

    LayoutGroup::Flush();
    const int week = (bonus.GetMyClaimedIndex() - 1) / bonus.mileStonGap;
    const Node& shown = scroll->content->Child(week);
    scroll->JumpTo(-shown.AnchoredPosition().y - shown.Size().y / 2);
}

void Controller::ClosePanel(bool force) {
    if (!force && ui_hooks::isTutorialRunning()) return;
    CloseWithoutEndCall();
    CallIfSet(std::exchange(OnCloseAction, {}));
}

void Controller::CloseWithoutEndCall() {
    PanelDetetor->SetActive(false);
}

void Controller::ClickedOnMoreInfoForMileStone() {
    const int milestone = bonus.GetNextMileStoneForStep(bonus.GetMyClaimedIndex());
    RewardTooltip().OnShowPopUpInformation({.rewards = bonus.RewardsOf(milestone)}, mileStoneDayText->GetNode());
}

void Controller::WatchAds() {
    Qor_AdsMaster::ShowRewardedAd(*this, {}, Qor_WatchAdTypes::DailyReward);
}

void Controller::GiveAdWatchReward() {
    if (!bonus.CanCollectReward()) return;
    const Rewards& rewards = bonus.RewardsOf(bonus.GetMyClaimedIndex());
    DailyBonusCollectFromrewardCollect();
    Qor_GlobalAnalyticsDataSetter::Change([&](GlobalAnalyticsData& data) {
        Qor_GameUtilities::AddRewardsToRewardsCountData(data.Daily100_Rewards_Collected, rewards);
    });
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, rewards, "Daily Reward!", Qor_GameDelegates::Raise_OnCoinUpdate, true);
}

void Controller::DailyBonusCollectFromrewardCollect() {
    if (bonus.CanCollectReward()) bonus.Collect();
    SetStatus();
}

}  // namespace dm
