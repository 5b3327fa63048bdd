/*
 * Shows the ladder of play-time goals and takes claims on it. The timer holds the state; the panel
 * listens to its tick for the top bar and to its completed event for a full redraw, and the list
 * binds its rows to goals through UpdateData. A claim runs from a cell to the timer, whose event
 * redraws the list, and then to the reward chest, which calls back to stamp the cell.
 */
#include "game/home/play_time/play_time_panel.hpp"

#include "engine/animation/animator.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/ads/ads_master.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/home/events_shortcut.hpp"
#include "game/home/play_time/play_time.hpp"
#include "game/home/time_text.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {
namespace {

using Cell = Qor_PlayTimeRewardCell;
using Panel = Qor_PlayTimeRewardController;

Qor_PlayTimeRewardTimer& Timer() {
    return *Qor_PlayTimeRewardTimer::instance;
}

std::string TimeToNextGoal() {
    return TwoUnitText(TimeSpan::FromSeconds(Timer().RemainingSeconds()));
}

}  // namespace

// The list lends one cell to different goals, so the whole look is set again here. With step 3,
// goals 1 to 3 show the claim button or the stamp, goal 4 is gold with a filling bar, and goal 5
// is plain with an empty one.
void Cell::UpdateData(int goalNumber) {
    // A claim's stamp goes on over the redraw that the claim brings.
    const bool stamping = std::exchange(index, goalNumber) == goalNumber && collectAnimation->IsPlaying() &&
                          collectAnimation->State() == "Collect_Claim";
    if (!stamping) {
        // A cell taken over during or after a claim may still have its button at scale 0.
        collectAnimation->Stop();
        claimBtn->SetScale(1);
        claimedStamp->SetScale(1);
    }
    const TargetAndReward& goal = Timer().Goal(index);
    const int step = Timer().GetUserCurrentStep();
    const bool claimed = Timer().IsRewardIsClaimed(index), claimable = index <= step && !claimed;
    const bool isChest = goal.reward.size() > showChestRewardCount;

    plate->sprite = claimable           ? kit::look::Card(kit::Tone::Green)
                    : index == step + 1 ? kit::look::Card(kit::Tone::Gold)
                                        : kit::look::Card();
    stepTargetAmountText->SetText(Format("<size=60>{0}</size>\n", goal.targetAmount) + Translate("Min"));
    chestImage->SetActive(isChest);
    for (size_t i = 0; i < rewardSlots.size(); ++i) {
        rewardSlots[i]->SetActive(!isChest && i < goal.reward.size());
        if (rewardSlots[i]->IsActiveSelf()) rewardSlots[i]->Show(goal.reward[i]);
    }
    chestImage->Parent()->Get<CanvasGroup>()->material = claimed ? Material::Grey() : Material();
    claimBtn->SetActive(claimable);
    claimedStamp->SetActive(claimed);
    claimBtnText->SetText(ToText(goal.targetAmount) + Translate("Min"));
    claimBtnText->SetActive(index > step);
    if (claimable && index == step && !stamping) collectAnimation->Play("ClaimButton_In");
    // Sets the bar now, so a reused cell does not keep the former goal's fill until the next
    // frame.
    Update();
}

void Cell::PlayAnimation(float delay) {
    GetNode().SetScale(0);
    tween::Scale(GetNode(), 1, 0.3f).Delayed(delay).Eased(Ease::OutBack);
}

void Cell::Update() {
    const int step = Timer().GetUserCurrentStep();
    currentFillBar->fillAmount = index <= step ? 1 : index == step + 1 ? Timer().GetFillAmount() : 0;
}

void Cell::WatchAds() {
    // Copied, because the list may have lent this cell to another goal by the time the chest calls
    // back. The callback looks the cell up by number and skips the stamp when the goal is out of
    // view or there is no panel.
    const int number = index;
    // Marks the claim before anything is paid, so a second tap stops here.
    if (!Timer().ClaimedReward(number)) return;
    const Action stamp = [number] {
        Qor_GameDelegates::Raise_OnCoinUpdate();
        if (const Ref<Cell> cell = Panel::instance ? Panel::instance->CellOf(number) : Ref<Cell>())
            cell->PlayCellClaimReward();
    };
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, Timer().Goal(number).reward, "Take Your Reward!", stamp, true);
    Qor_AdsMaster::WatchAdFor(Timer(), Qor_WatchAdTypes::DailyQuest, [] {});
}

void Cell::PlayCellClaimReward() {
    collectAnimation->Play("Collect_Claim");
}

// For rewards that are not listed, with step 2: goal 4 tells its full minutes, goal 3 the time
// left, and goals 1 and 2 whether they can be claimed or already were.
void Cell::ClickedOnCellRewardImage() {
    const TargetAndReward& goal = Timer().Goal(index);
    const int step = Timer().GetUserCurrentStep();
    Qor_RewardInfoPopUp::Information info;
    // A chest of three says what it takes, like a single reward; only a bigger one lists what it holds.
    if (goal.reward.size() > ListedRewardCount)
        info.rewards = goal.reward;
    else if (index > step + 1)
        info.text = Translate("You Need to play continues {0} min to unlock this reward!", goal.targetAmount);
    else if (index > step)
        info.text = Translate("Play Game for {0} to collect this reward!", Timer().GetStringForTimer());
    else
        info.text = Timer().IsRewardIsClaimed(index) ? "You have already colleted reward!"
                                                     : "Click on claim button to collect this reward!";
    RewardTooltip().OnShowPopUpInformation(info, *chestImage->Parent());
}

void Panel::Awake() {
    instance = this;
    ui_hooks::playTimeRewardWanted.Add(*this, &Panel::OpenPanel);
    // The highest goal is on top.
    verticalScrollList->bindCell = [](Node& cell, int row) {
        // With 10 goals, row 0 is goal 10 and row 9 is goal 1; CellOf and the scroll in OpenPanel
        // use the same mapping.
        cell.Get<Cell>()->UpdateData(Timer().GetTotalSteps() - row);
    };
}

void Panel::Start() {
    playTimereward->SetActive(Qor_MyDB::ReachedLevel() > 1);
    // Listeners go on before SetUpTimer, which may reach goals at once. It does nothing if the
    // timer is already running, hence the redraw that follows.
    Timer().OnTimerTick.Add(*this, &Panel::UpdateTopBarInfo);
    Timer().OnTimerCompleted.Add(*this, &Panel::OnStepCompleted);
    Timer().SetUpTimer();
    OnStepCompleted();
}

Ref<Cell> Panel::CellOf(int goalNumber) const {
    const Ref<Node> cell = verticalScrollList->CellOf(Timer().GetTotalSteps() - goalNumber);
    return cell ? cell->Get<Cell>() : Ref<Cell>();
}

void Panel::OpenPanel() {
    detector->SetActive(true);
    verticalScrollList->SetItems(Timer().GetTotalSteps(), CellHeight);
    // Scrolls to the last goal reached, or to goal 1 when there is none: step 0 of 10 gives row 9.
    verticalScrollList->ScrollTo(Timer().GetTotalSteps() - std::max(Timer().GetUserCurrentStep(), 1), 0.5f);
    if (!std::exchange(isPanelAlreadyOpen, true)) StartRoutine(PlayOpening());
}

// The cells in view come in from the bottom up, once the list has made them.
Routine Panel::PlayOpening() {
    co_await EndOfFrame();
    float delay = 0.5f;
    for (int row = 0; row < Timer().GetTotalSteps(); ++row) {
        const Ref<Node> cell = verticalScrollList->CellOf(row);
        if (!cell) continue;
        cell->Get<Cell>()->PlayAnimation(delay);
        // Rows run from the top, so the topmost cell in view waits 0.5 s, the next 0.4 s, and the
        // sixth practically not at all.
        delay = std::max(delay - 0.1f, 0.f);
    }
}

void Panel::ClosePanel() {
    detector->SetActive(false);
}

void Panel::OnStepCompleted() {
    _notificationIcon->SetActive(Timer().HaveItemToCollect());
    ShowWaitingOnEventsTab(EventsTab::playtimeReward, Timer().HaveItemToCollect());
    verticalScrollList->Refresh();
    UpdateTopBarInfo();
}

void Panel::UpdateTopBarInfo() {
    // Needs a ladder with at least one goal: on an empty one the milestone is 0 and Goal throws.
    const TargetAndReward& mileStonInfo = Timer().Goal(Timer().GetNextMileStoneForStep());
    const int played = Timer().GetTotalMinutesPlayed(), target = mileStonInfo.targetAmount;
    // Two rewards already make a chest here, as there is a single slot; a cell has two slots and
    // needs three.
    const bool isChest = mileStonInfo.reward.size() > 1;
    mileStoneChestInfoBtnRect->SetActive(isChest);
    nextMileStoneReward->SetActive(!isChest);
    if (!isChest && !mileStonInfo.reward.empty()) nextMileStoneReward->Show(mileStonInfo.reward.front());
    nextMileStone->Show(played, target);
    nextMileStone->label->SetText(
        Format("<size=100%></size>{0}/{1}", std::min(played, target), target) + Translate("Min"));
    bestStreakCountText->SetText(
        Translate("Min") + ToText(Qor_MyDB::GetIntData(Qor_DBKeys::onlineRewardHighestStreak)));
    comeBackTimerText->SetText(Timer().IsAllTargetReached() ? Translate("END") : TimeToNextGoal());
}

void Panel::OnMileStoneClick() {
    const Rewards& rewards = Timer().Goal(Timer().GetNextMileStoneForStep()).reward;
    if (rewards.size() > 1) RewardTooltip().OnShowPopUpInformation({.rewards = rewards}, *mileStoneChestInfoBtnRect);
}

}  // namespace dm
