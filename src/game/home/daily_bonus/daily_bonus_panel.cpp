/*
 * Runs the daily reward panel. A tick each second and changes of user data lead to SetStatus,
 * which brings the stored streak up to date and passes the result to the cells, the claim button,
 * the countdown, the badge and the event notice. OpenPanel refreshes first and then animates the
 * present week. A claim is stored before its animations start, and a cell animates from what
 * SetData last gave it, so SetData has to come before PlayAnimation or MakeItCollected.
 */
#include "game/home/daily_bonus/daily_bonus_panel.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/backend/analytics/global_analytics.hpp"
#include "game/backend/time/clock_guard.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/event_info.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/home/events_shortcut.hpp"
#include "game/home/time_text.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {

using Controller = Qor_DailyBonusRewardController;
using enum Qor_DailyRewardCell::RewardStatus;

namespace {

constexpr float halfPoint = 0.4f, maxFillDelay = 1, fillStepGap = 0.3f, arrowMoveDuration = 0.6f;

}  // namespace

// daysAgo is the present step minus the cell's day: at step 4, day 3 gets 1 and is previous, day 4
// gets 0 and is current, and day 5 gets -1 and is next.
void Qor_DailyRewardCell::SetData(int daysAgo, bool canCollect) {
    const RewardStatus status = myRewardStatus = daysAgo > 0 ? previous : daysAgo == 0 ? current : next;
    daysAgo_ = daysAgo;
    // A fill still running would overwrite the amount set below.
    tween::Kill(*FillerImage);
    // The bar of the day collected last stops at 0.4 while the next reward is closed, and is full
    // once that opens.
    FillerImage->fillAmount = filled_ = status != previous ? 0 : daysAgo == 1 && !canCollect ? halfPoint : 1;
    ArrowInFiller->SetActive(status == previous);
    collectable_ = status == current && canCollect;
    const bool isChest = myRewardData.size() > 1;
    plate->sprite = collectable_ ? kit::look::Card(kit::Tone::Green)
                    : isChest    ? kit::look::Card(kit::Tone::Gold)
                                 : kit::look::Card();
    if (isChest) ShowChest(status == previous);
    rewardImage->SetAlpha(status == previous ? 0.5f : 1);
    glowObject->SetActive(collectable_);
    ClaimedImage->SetActive(status == previous);
    ClaimTommorowImage->SetActive(status == current && !canCollect);
}

void Qor_DailyRewardCell::PlayAnimation(float delay) {
    tween::Kill(*this);
    tween::Kill(*FillerImage);
    // An opening cut short can leave the chest tilted, swollen or with the wrong sprite, so all
    // three are put back.
    if (chestAnimator) {
        chestAnimator->Stop();
        rewardImage->GetNode().SetRotation(0);
        rewardImage->GetNode().SetScale(1);
        ShowChest(myRewardStatus == previous);
    }
    GetNode().SetScale(0);
    FillerImage->fillAmount = 0;
    Sequence(*this).Pause(delay).Append(tween::Scale(GetNode(), 1, 0.3f).Eased(Ease::OutBack));

    // Bars fill in the order of the days: three days ago starts 0.1 after the cell's delay, one
    // day ago 0.7 and the present day 1. The clamp gives older days 0 and coming days 1.
    const float fillsAt =
        delay + std::clamp(maxFillDelay - fillStepGap * static_cast<float>(daysAgo_), 0.f, maxFillDelay);
    if (collectable_) {
        tween::Delay(*this, fillsAt, [this] {
            PlaySound(Qor_AudioName::event_DailyRewardNewDay, MyAudioPlayType::Frame);
            barReacgedPS->Play();
        });
    }
    // Current and coming days keep the empty bar set above.
    if (myRewardStatus != previous) return;
    tween::Fill(FillerImage, filled_, 0.8f).Delayed(fillsAt);
    PlayArrow();
}

// The arrow first runs from where it is to 60, then jumps back to -60 for three more runs, of
// which the last stops at -10. That takes 0.3 + 3 * 0.6 = 2.1 seconds.
void Qor_DailyRewardCell::PlayArrow() {
    constexpr float Reach = 60, RestsAt = -10;
    const Tween run = Sequence(*this).Append(tween::MoveLocalX(ArrowInFiller, Reach, arrowMoveDuration / 2));
    for (const float end : {Reach, Reach, RestsAt}) {
        run.Append(tween::Value(*this, -Reach, end, arrowMoveDuration, [this](float x) {
            ArrowInFiller->SetAnchoredPosition({x, 0});
        }).Eased(Ease::Linear));
    }
}

// Expects SetData to have counted the claim already: when day 3 has just been collected, it is one
// day ago with nothing open, so the bar runs to 0.4.
void Qor_DailyRewardCell::MakeItCollected() {
    FillerImage->fillAmount = 0;
    tween::Fill(FillerImage, filled_, 0.25f).Eased(Ease::Linear);
    tween::PunchScale(ClaimedImage, 0.4f, 0.5f);
    barReacgedPS->Play();
    if (!chestAnimator) return;
    // SetData has already shown this chest open, so it is closed again for the opening to be seen.
    ShowChest(false);
    tween::Delay(*this, 0.75f, [this] { CheckForChestAction(); });
}

void Qor_DailyRewardCell::CheckForChestAction() {
    chestAnimator->Play("ChestOpen");
}

void Qor_DailyRewardCell::ShowChest(bool open) {
    rewardImage->sprite = Qor_SpriteCollection::GetChestSpirte(RewardChestType::GOLD, open);
}

void Qor_DailyRewardCell::_setChestOpenImage() {
    ShowChest(true);
    for (const auto& smoke : smokes) smoke->Play();
}

// Smoke left from an earlier showing would otherwise still be there when the cell returns.
void Qor_DailyRewardCell::OnEnable() {
    for (const auto& smoke : smokes) {
        smoke->Stop();
        smoke->Clear();
    }
}

void Qor_DailyRewardCell::ClickedOnButton() {
    // A chest shows its contents whatever the day's status; the texts below are for days with a
    // single reward.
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

// Days decide what follows: 1 makes the reward collectable now, 2 makes it wait for midnight, and
// 0 sets a deadline already past, so SetStatus starts the streak over.
void Controller::RunFromNow(int days) {
    bonus.RunToMidnight(days);
    SetStatus();
}

void Controller::OnTimeUpdate() {
    if (bonus.BreakStreakIfLate()) {
        // The day's claim has lapsed under the player's eyes: the panel closes rather than show a streak it lost.
        if (PanelDetetor->IsActiveSelf()) ClosePanel(true);
        SetStatus();
    }
    // Catches the reward opening at midnight with the streak intact. Comparing with the stored
    // flag spares a full refresh on each tick.
    if (bonus.CanCollectReward() != canCollectCurrentReward) SetStatus();
    TimeRemaningTxt->SetText(TwoUnitText(bonus.TimeToNextReward()));
}

void Controller::SetStatus() {
    // Comes first, so that the step and the flag below are read after any reset.
    bonus.BreakStreakIfLate();
    const bool open = canCollectCurrentReward = bonus.CanCollectReward();
    const int step = bonus.GetMyClaimedIndex();
    for (int day = 1; day <= std::ssize(cells); ++day) cells[day - 1]->SetData(step - day, open);

    IndiacationObject->SetActive(open);
    ShowWaitingOnEventsTab(EventsTab::dailyReward, open);
    currentActiveClaimBtn->SetActive(open);
    countdown->SetActive(!open);
    buttonText->SetTerm(open ? "Collect" : "Open");
    TimeRemaningTxt->SetText(TwoUnitText(bonus.TimeToNextReward()));
    bestStreakDayText->SetTerm("Best streak: {0}", {bonus.GetMyBestStreak()});
    SetTopPanelData(step);
    // Last, as the notice reads the flag set above.
    RaiseNotice();
}

void Controller::SetTopPanelData(int step) {
    constexpr float ChestScale = 0.85f, RewardScale = 0.65f;
    const int milestone = bonus.GetNextMileStoneForStep(step);
    mileStoneDayText->SetTerm("Day {0}", {milestone});
    const Rewards& rewards = bonus.RewardsOf(milestone);
    const bool isChest = rewards.size() > 1;
    mileStoneRewardImage->sprite = isChest ? Qor_SpriteCollection::GetChestSpirte(RewardChestType::GOLD)
                                           : kit::RewardSprite(rewards.front().SelectRewardType);
    // The two scales differ because chests and plain rewards share one image node.
    mileStoneRewardImage->GetNode().SetScale(isChest ? ChestScale : RewardScale);
    mileStoneRewardText->SetText(isChest ? ""
                                         : rewards.front().AmountString() +
                                               Qor_GameUtilities::GetRewardPostFix(rewards.front().SelectRewardType));
}

// A notice goes out in both states. While a reward waits, it carries the rewards and an action
// that stores the claim; otherwise it says that the reward has been collected.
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
    // Brings the state up to date before the panel shows. It can close a panel that is already
    // open, so activation follows it.
    OnTimeUpdate();
    PanelDetetor->SetActive(true);

    // The position and size of the week are read just below, so the layout has to be settled now.
    LayoutGroup::Flush();
    // Steps 1 to 7 give week 0, and step 8 gives week 1.
    const int week = (bonus.GetMyClaimedIndex() - 1) / bonus.mileStonGap;
    const Node& shown = scroll->content->Child(week);
    scroll->JumpTo(-shown.AnchoredPosition().y - shown.Size().y / 2);

    constexpr float Stagger = 0.06f;
    // With 30 rewards, week 4 starts at index 28 and has 2 cells, so the loop stays inside the
    // list.
    const int first = week * bonus.mileStonGap, count = std::min(bonus.mileStonGap, bonus.GetItemCount() - first);
    for (int i = 0; i < count; ++i) cells[first + i]->PlayAnimation(Stagger * static_cast<float>(i));
}

void Controller::ClosePanel(bool force) {
    if (!force && ui_hooks::isTutorialRunning()) return;
    CloseWithoutEndCall();
    // The action is taken out before it runs, so it cannot run twice and may itself open the panel
    // with a new one.
    CallIfSet(std::exchange(OnCloseAction, {}));
}

void Controller::CloseWithoutEndCall() {
    PanelDetetor->SetActive(false);
}

void Controller::ClickedOnMoreInfoForMileStone() {
    const int milestone = bonus.GetNextMileStoneForStep(bonus.GetMyClaimedIndex());
    const Rewards& rewards = bonus.RewardsOf(milestone);
    // A single reward needs no tooltip, since the pill already shows its sprite and amount.
    if (rewards.size() > 1) RewardTooltip().OnShowPopUpInformation({.rewards = rewards}, mileStoneDayText->GetNode());
}

void Controller::WatchAds() {
    Qor_AdsMaster::ShowRewardedAd(*this, {}, Qor_WatchAdTypes::DailyReward);
}

void Controller::GiveAdWatchReward() {
    // The state is checked anew, as time passes while an ad plays and the reward may have been
    // claimed meanwhile.
    if (!bonus.CanCollectReward()) return;
    // Taken before the claim, which moves the step on: after collecting day 3 the step is 4, while
    // the animation still belongs to day 3.
    const int day = bonus.GetMyClaimedIndex();
    const Rewards& rewards = bonus.RewardsOf(day);
    DailyBonusCollectFromrewardCollect();
    Qor_GlobalAnalyticsDataSetter::Change([&](GlobalAnalyticsData& data) {
        Qor_GameUtilities::AddRewardsToRewardsCountData(data.Daily100_Rewards_Collected, rewards);
    });
    // The day turns collected under the chest; the coin counter follows once the chest has paid.
    cells[day - 1]->MakeItCollected();
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, rewards, "Daily Reward!", [] { Qor_GameDelegates::Raise_OnCoinUpdate(); }, true);
}

void Controller::DailyBonusCollectFromrewardCollect() {
    // A repeated call finds the reward closed and does not advance the step again, but it still
    // refreshes the panel and the notice.
    if (bonus.CanCollectReward()) bonus.Collect();
    SetStatus();
}

}  // namespace dm
