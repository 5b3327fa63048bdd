/*
 * Shows the day's quests on cards and carries out claims and swaps. `SetUpUI` redraws everything
 * from `Qor_DailyQuests` at each `OnQuestUpdate` and each minute of the clock: it slides the
 * cards, fills them, then updates the badges and notices. A claim is stored first and paid by the
 * chest animation afterwards, with `holdLayout_` keeping the redraw back and input blocked until
 * the card has turned collected. A check each second renews the timer and the day's set.
 */
#include "game/home/daily_quests/daily_quests_panel.hpp"

#include "game/ads/ads_master.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/event_info.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/home/daily_quests/daily_quests.hpp"
#include "game/home/events_shortcut.hpp"
#include "game/home/time_text.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {
namespace {

using Panel = Qor_DailyQuestViewController;

constexpr float moveYDuration = 0.3f;

Qor_DailyQuests& Quests() {
    return *Qor_DailyQuests::instance;
}

void RaiseNotice(QuestID id, EventStatus status) {
    const Qor_QuestScriptable& info = Quests().InfoOf(id);
    Qor_GameDelegates::Raise_OnEventDataUpdate({.eventName = info.taskShortName,
        .status = status,
        .eventIconSprite = info.taskImage,
        .eventCollectMessage = "Quest Completed Succesfully,collect reward now!",
        .eventAction = [id] { Quests().ClaimedTaskReward(id); },
        .rewardDataIfCanCollect = info.taskRewards});
}

}  // namespace

void Qor_DailyQuestCard::FillDataFromTask(const QuestData& quest) {
    activeQuest = quest.id;
    const Qor_QuestScriptable& info = Quests().InfoOf(quest.id);
    const QuestStatus status = Quests().StatusOf(quest.id);
    taskIconImage->sprite = info.taskImage;
    const bool counted = quest.id == QuestID::completeLevels || quest.id == QuestID::completeLevelsWithoutFail;
    iconText->SetText(counted ? std::to_string(info.requiredAmount) : "");
    taskNameTxt->SetTerm(info.taskName, {info.requiredAmount});
    // A `stayActive` quest counts nothing until its clock has run out; the card shows the minutes spent.
    const auto minutesLeft = quest.id == QuestID::stayActive ? Quests().GetRemaningTime() : std::nullopt;
    int shown = status == QuestStatus::Active ? quest.collectedAmount : info.requiredAmount;
    // With a target of 15 minutes and 4 left, the bar shows 11.
    if (status == QuestStatus::Active && minutesLeft) shown = info.requiredAmount - *minutesLeft;
    progressBar->Show(shown, info.requiredAmount);
    // The clock's last minute is announced at 0 left, while the quest is still Active, so that
    // case gets the label too.
    if (status != QuestStatus::Active || minutesLeft == 0) progressBar->label->SetTerm("Completed");
    // The card has room for one reward and shows the last, so a quest needs at least one. The
    // chest pays the whole list.
    reward->Show(info.taskRewards.back());

    reward->SetActive(status != QuestStatus::Collected);
    RefreshBtn->SetActive(status == QuestStatus::Active);
    claimBtnObj->SetActive(status == QuestStatus::Completed);
    claimedStampImage->SetActive(status == QuestStatus::Collected);
}

void Qor_DailyQuestCard::ClaimBtnClicked() {
    const QuestID id = activeQuest;
    if (Quests().StatusOf(id) != QuestStatus::Completed) return;
    // The card keeps its place and look until the chest has paid; only then does it turn collected and slide down.
    Qor_UICanvasController::BlockInput(true);
    // Must come before the claim, which saves and so calls `SetUpUI`. Without the hold, the cards
    // would be reordered before the chest opens.
    Qor_DailyQuestViewController::instance->holdLayout_ = true;
    Quests().ClaimedTaskReward(id);
    Pay(id);
}

// The reward and button vanish after 1.1 seconds, while the collected look waits for the chest's
// callback.
void Qor_DailyQuestCard::Pay(QuestID id) {
    Invoke(1.1f, [this] { TurnOffRewardAndClaimBtn(); });
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, Quests().InfoOf(id).taskRewards, "Take Your Reward!",
        [this] { StartRoutine(ClaimImageInAnimation()); }, true);
}

void Qor_DailyQuestCard::TurnOffRewardAndClaimBtn() {
    reward->SetActive(false);
    claimBtnObj->SetActive(false);
}

Routine Qor_DailyQuestCard::ClaimImageInAnimation() {
    co_await Seconds(1);
    PlaySound(Qor_AudioName::UiGoalComplete, MyAudioPlayType::Frame);
    Qor_GameDelegates::Raise_OnCoinUpdate();
    co_await Seconds(0.1f);
    TurnOffRewardAndClaimBtn();
    RefreshBtn->SetActive(false);
    claimedStampImage->SetActive(true);
    Panel& panel = *Qor_DailyQuestViewController::instance;
    // Lifted before `SetUpUI`, which returns at once under the hold. That call may give this card
    // another quest, as the claimed one moves to the end.
    panel.holdLayout_ = false;
    panel.SetUpUI();
    // Input stays blocked for as long as the cards slide.
    co_await Seconds(moveYDuration);
    Qor_UICanvasController::EnableInput();
}

void Qor_DailyQuestCard::RefreshBtnClicked() {
    // The quest is fixed at the click, so the ad swaps that one even if the card shows another by
    // then. `RefreshQuest` does nothing if it is no longer active.
    Qor_AdsMaster::WatchAdFor(
        Quests(), Qor_WatchAdTypes::DailyQuest, [id = activeQuest] { Quests().RefreshQuest(id); });
}

void Panel::Start() {
    Quests().OnQuestUpdate.Add(*this, &Panel::SetUpUI);
    Quests().onMiniutePass.Add(*this, &Panel::SetUpUI);
    // The start-up sets the day's quests up; the panel fills itself as it does, and until then when it opens.
    if (!Quests().ActiveQuests().empty()) SetUpUI();
    // Runs whether or not the popup is open, so a new day is noticed on the home screen as well.
    InvokeRepeating(0, 1, [this] { UpdateTime(); });
}

void Panel::OpenPanel() {
    UpdateTime();
    // What the levels counted since the screen last opened becomes the quests' progress now.
    Qor_GameDelegates::Raise_DailyQuestDataAdded();
    // Still empty only if the start-up has not set the day up yet.
    if (Quests().ActiveQuests().empty()) Quests().SetUpDailyQuest();
    DetetorObject->SetActive(true);
}

void Panel::CloseBtnClick() {
    DetetorObject->SetActive(false);
}

void Panel::CreateDailyTaskAgain() {
    // The date differs from today's, so `IsCurrent` rejects the set that is read back and a new
    // one is drawn.
    const DailyQuestData old{Quests().ActiveQuests(), DateTime::From(1997, 12, 23).ToString()};
    Qor_MyDB::SETDATA(Qor_DBKeys::dailyQuestData, ToJson(old));
    Quests().SetUpDailyQuest();
}

void Panel::UpdateTime() {
    const DateTime now = Qor_GameUtilities::Now();
    Quests().CheckDay();
    // The time left until the next midnight: at 21:30 it is two and a half hours.
    dailyQuestTimerTxt->SetText(TwoUnitText(now.Date().AddDays(1) - now));
}

void Panel::SetUpUI() {
    // Notices and badges wait along with the cards; the call after the hold catches up on them.
    if (holdLayout_) return;
    const std::vector<QuestData>& quests = Quests().ActiveQuests();
    // Must precede the filling below, which overwrites the `activeQuest` that tells where each
    // quest stood.
    SlideIntoOrder();
    for (size_t i = 0; i < sceneTaskCards.size(); ++i) {
        sceneTaskCards[i]->SetActive(i < quests.size());
        if (i < quests.size()) sceneTaskCards[i]->FillDataFromTask(quests[i]);
    }
    IndiacationObject->SetActive(Quests().CanCollectReward());
    // The badges stand for how many quests can be claimed, not for which ones.
    for (const EventsTab badge : {EventsTab::dailyQuest1, EventsTab::dailyQuest2, EventsTab::dailyQuest3})
        ShowWaitingOnEventsTab(badge, static_cast<int>(badge) < Quests().ClaimableCount());
    RaiseNotices();
}

// Each card is about to show the quest of its place, so it starts from the place that that quest had.
void Panel::SlideIntoOrder() {
    if (!DetetorObject->IsActiveSelf()) return;
    const std::vector<QuestData>& quests = Quests().ActiveQuests();
    for (size_t i = 0; i < quests.size(); ++i) {
        const auto before =
            std::ranges::find(sceneTaskCards, quests[i].id, [](const auto& card) { return card->activeQuest; });
        // A newly drawn quest was on no card and one that kept its place has no way to go, so
        // neither slides.
        if (before == sceneTaskCards.end() || *before == sceneTaskCards[i]) continue;
        Node& face = sceneTaskCards[i]->GetNode().Child(0);
        // If the quest stood at y 0 and its new slot is at y -500, the face starts at +500, over
        // the old place, and moves to zero.
        face.SetAnchoredPosition(
            (*before)->GetNode().AnchoredPosition() - sceneTaskCards[i]->GetNode().AnchoredPosition());
        tween::MoveAnchored(face, {}, moveYDuration).Eased(Ease::Linear);
    }
}

void Panel::RaiseNotices() {
    std::vector<QuestID> claimable;
    for (const QuestData& quest : Quests().ActiveQuests()) {
        if (Quests().StatusOf(quest.id) == QuestStatus::Completed) claimable.push_back(quest.id);
    }
    // Replaced before any notice goes out, and only differences are raised, so a redraw without
    // changes stays silent. From A before to B now, A is reported as collected and B as ready to
    // collect.
    const std::vector<QuestID> before = std::exchange(announced_, claimable);
    for (const QuestID id : before) {
        if (std::ranges::count(claimable, id) == 0) RaiseNotice(id, EventStatus::completedAndCollected);
    }
    for (const QuestID id : claimable) {
        if (std::ranges::count(before, id) == 0) RaiseNotice(id, EventStatus::completedAndCanCollect);
    }
}

}  // namespace dm
