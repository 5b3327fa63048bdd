/*
 * Shows today's task on the home button and the panel, and plays the progress won in the last
 * level. RefreshView redraws both from the day's record and the clock, once a second and after a
 * claim. As a start step, CheckForAnimationPlay says whether there is something to show, and
 * OnPlayAnimation then stores the sequence's callback and either flies the token or opens the
 * panel. CloseMenuWithoutActionButton runs that callback, so closing the panel is also what lets
 * the sequence go on.
 */
#include "game/events/solo/weekly_menu/weekly_menu_panel.hpp"

#include "base/log.hpp"
#include "engine/animation/particles.hpp"
#include "game/core/event_info.hpp"
#include "game/core/game_delegates.hpp"
#include "game/events/framework/timers/base_timer.hpp"
#include "game/events/solo/weekly_menu/weekly_menu.hpp"
#include "game/home/map/start_steps.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {
namespace {

using Day = Qor_BaseWeeklyMenu;
using Panel = Qor_WeeklyMenuUIPanel;

float FillOf(const Day& day, int progress) {
    // With a target of 12, a progress of 3 gives a quarter.
    return InverseLerp(0, day.weeklyEventData.targetCount, progress);
}

EventInfo NoticeOf(const Day& day, EventStatus status) {
    const Qor_WeeklyMenuData& data = day.weeklyEventData;
    return {.eventName = NameOf(data.eventsNames), .status = status, .eventIconSprite = data.targetDisplayImage};
}

}  // namespace

void Panel::Start() {
    RefreshView();
    // Repeated because the countdown, the end of the run time and midnight come from the clock
    // alone, and no call announces them.
    InvokeRepeating(1, 1, [this] { RefreshView(); });
}

void Panel::RefreshView() {
    const Ref<Day> day = Day::GetCurrentActiveEvent();
    eventPopupPanelParent->SetActive(day && !day->PlayerData().isEventRewardCollected);
    if (!day) return;
    // A day that begins while the panel is open is seen there, and needs no opening of its own.
    if (detector->IsActiveSelf()) day->IsNewEventStarted = false;

    const Qor_WeeklyMenuData& data = day->weeklyEventData;
    const Qor_WeeklyMenuPlayerDataPrefs record = day->PlayerData();
    // With a progress of 12 and 5 of it unshown, the panel stands at 7, so a target of 10 does not
    // look reached before the count-up. The floor of 0 covers a record that was set back
    // meanwhile.
    const int shown = std::max(0, record.currentEventProgress - unshown_);
    const bool reached = shown >= data.targetCount, open = day->TimeLeft() >= TimeSpan();
    for (const auto& icon : icons) icon->sprite = data.targetDisplayImage;
    for (const auto& text : timerTexts)
        text->SetTerm(open ? TimerText(day->TimeLeft(), TimerTextStringType::DIGITAL_TEXT_FORMAT) : "Finished");
    for (int i = 0; i < std::ssize(todayMarks); ++i)
        todayMarks[i]->SetActive(i == static_cast<int>(data.startAtTheDay));
    notificationParent->SetActive(day->CanCollectRewards());
    // The button leaves out the last gain until the token has landed. While the tween runs, the
    // refresh keeps off the fill, or it would pull it back each second.
    if (!tween::IsTweening(*this))
        eventProgressFillImage->fillAmount = FillOf(*day, record.currentEventProgress - day->LastAddedProgress);

    mainPanelText->SetTerm(data.eventName);
    mainPanelInformationText->SetTerm(
        reached ? "You Made it! Congratulations!" : data.UI_Information_String, {data.targetCount});
    if (!tween::IsTweening(*progress)) progress->Show(shown, data.targetCount);
    reward->Show(data.reward);
    continueButton->SetActive(!reached);
    // After the run time an unreached target can no longer be met, so Continue stays in view but
    // cannot be pressed.
    continueButton->SetInteractable(day->State() == WeeklyEventState::ACTIVE_PROGRESS_COLLECTION_PERIOD);
    playButton->SetActive(!reached);
    claimButton->SetActive(reached);
    claimButton->SetInteractable(!record.isEventRewardCollected);
    claimBtnText->SetTerm(record.isEventRewardCollected ? "Claimed" : "Claim");
}

void Panel::ShowWeeklyEventUIPanel() {
    const Ref<Day> day = Day::GetCurrentActiveEvent();
    if (!day) return;
    // Opening the panel counts as having seen the new day, so the start step does not open it
    // again.
    day->IsNewEventStarted = false;
    RefreshView();
    closeButton->SetActive(true);
    detector->SetActive(true);
}

void Panel::CloseMenuWithoutActionButton() {
    detector->SetActive(false);
    // The field is emptied before the callback runs, so it runs once, even if it leads back to
    // this method.
    CallIfSet(std::exchange(actionToCallOnAnimationOver, {}));
}

void Panel::StartOnPlayArea() {
    detector->SetActive(false);
    Qor_ShowPlayPopup::RaiseOnShowPlayPopUp();
}

void Panel::OnButtonClick_Claim() {
    if (const Ref<Day> day = Day::GetCurrentActiveEvent(); day && day->CanCollectRewards()) {
        // The claim is noted before the chest plays, so a second tap finds nothing to collect. The
        // end of the chest closes the panel and so resumes a waiting start sequence.
        day->CollectEventRewards();
        RewardChest().PlayRewardChestAnimation(RewardChestType::BRONZE, {day->weeklyEventData.reward},
            "Take Your Reward!", Call(*this, &Panel::CloseMenuWithoutActionButton), true);
    }
    RefreshView();
}

void Panel::RiseInfoEventCanCollect() {
    const Ref<Day> day = Day::GetCurrentActiveEvent();
    if (!day) return;
    EventInfo thisEvent = NoticeOf(*day, EventStatus::canCollect);
    thisEvent.eventAction = Call(*this, &Panel::RewardCollectTabCollectEvent);
    thisEvent.rewardDataIfCanCollect = {day->weeklyEventData.reward};
    Qor_GameDelegates::Raise_OnEventDataUpdate(thisEvent);
}

void Panel::RewardCollectTabCollectEvent() {
    const Ref<Day> day = Day::GetCurrentActiveEvent();
    if (!day) return;
    // No chest plays here, unlike in OnButtonClick_Claim, because the reward went out with the
    // notice. The notice that follows tells the listeners that it is taken.
    day->CollectEventRewards();
    RefreshView();
    Qor_GameDelegates::Raise_OnEventDataUpdate(NoticeOf(*day, EventStatus::completedAndCollected));
}

void Panel::Cheat(int addedProgress) {
    const Ref<Day> day = Day::GetCurrentActiveEvent();
    if (addedProgress == 0)
        day->ResetEvent();
    else
        day->AddCheatProgress(addedProgress);
    RefreshView();
}

bool Panel::CheckForAnimationPlay() {
    const Ref<Day> day = Day::GetCurrentActiveEvent();
    return day && (day->IsNewEventStarted || day->LastAddedProgress > 0);
}

void Panel::OnPlayAnimation(Action onOver) {
    actionToCallOnAnimationOver = std::move(onOver);
    const Ref<Day> day = Day::GetCurrentActiveEvent();
    // Taps are blocked only for the token's flight; a panel opened for a new day needs them at
    // once.
    Qor_UICanvasController::BlockInput(day->LastAddedProgress > 0);
    if (day->LastAddedProgress > 0)
        StartRoutine(OnPlayKeyCollectAnimation(day));
    else
        ShowWeeklyEventUIPanel();
}

Routine Panel::OnPlayKeyCollectAnimation(Ref<Day> day) {
    constexpr float itemJumpPower = 2;
    const Ref<Node> token = rewardObjectParent, button = eventPopupPanelParent;
    LogInfo("Called ===== + SetView");
    LogInfo("Weekly menu: {} flies {} to its button, at {} of {}", day->weeklyEventData.eventName,
        day->LastAddedProgress, day->PlayerData().currentEventProgress, day->weeklyEventData.targetCount);
    tokenText->SetText(Format("+{0}", day->LastAddedProgress));
    token->SetAnchoredPosition({});
    token->SetScale(0);
    token->SetActive(true);
    co_await Sequence(*this).Append(tween::Scale(token, 1.1f, 0.5f)).Append(tween::Scale(token, 1, 0.2f)).Pause(0.2f);
    // The token lands first, which hides it and starts the sparkles; then the button's fill and
    // its bounce run together.
    co_await Sequence(*this)
        .Append(tween::Jump(token, button->Position(), itemJumpPower, 1, 0.6f).Eased(Ease::InCubic))
        .Then([this] { OnKeyAnimationOver(); })
        .Append(tween::Fill(eventProgressFillImage, FillOf(*day, day->PlayerData().currentEventProgress), 0.4f))
        .Join(Sequence(*this)
                .Append(tween::Scale(button, 0.9f, 0.2f))
                .Append(tween::Scale(button, 1.1f, 0.2f))
                .Append(tween::Scale(button, 1, 0.4f)));

    // Cleared only once the button has caught up, as RefreshView subtracts it from the fill. The
    // gain is handed on for the panel's own count-up.
    const int added = std::exchange(day->LastAddedProgress, 0);
    const bool reached = day->CanCollectRewards();
    if (reached) co_await OnPlayClaimEnableAnimation(day, added);
    Qor_UICanvasController::EnableInput();
    // The panel stays open for the claim, and the stored callback waits until the panel is closed.
    if (reached) co_return;
    // A day that has just begun still needs its panel shown. Otherwise the close is called for the
    // stored callback, even though the panel is shut.
    if (day->IsNewEventStarted)
        ShowWeeklyEventUIPanel();
    else
        CloseMenuWithoutActionButton();
}

void Panel::OnKeyAnimationOver() {
    rewardObjectParent->SetActive(false);
    particelsobject->GetNode().SetActive(true);
    particelsobject->Play();
}

Routine Panel::OnPlayClaimEnableAnimation(Ref<Day> day, int added) {
    const int target = day->weeklyEventData.targetCount;
    // With a target of 10, a progress of 12 and a gain of 5, the bar counts from 7 to 10.
    const int before = std::clamp(day->PlayerData().currentEventProgress - added, 0, target);
    const Ref<Node> play = playButton->GetNode(), claim = claimButton->GetNode(), next = continueButton->GetNode();
    // Set before the panel opens, because opening refreshes it, and the full bar and Claim would
    // show at once.
    unshown_ = added;
    ShowWeeklyEventUIPanel();
    // Must follow the opening, which turns the close button on.
    closeButton->SetActive(false);
    co_await Seconds(1);
    co_await Sequence(*progress)
        .Append(tween::Value(*this, before, target, 1,
            [this, target](float have) {
                // The text moves in whole steps and the bar smoothly: at 7.6 of 10 they show 7 and
                // 0.76. The fill is set after Show, so that the finer value stands.
                progress->Show(static_cast<int>(have), target);
                progress->fill->fillAmount = have / target;
            }).Eased(Ease::InSine))
        .Append(tween::Scale(play, 0, 0.5f))
        .Join(tween::Scale(next, 0, 0.5f));

    // With nothing held back, the refresh swaps Play and Continue for Claim. The two were shrunk
    // to 0, so their scale is put back for the next time they are shown.
    unshown_ = 0;
    RefreshView();
    play->SetScale(1);
    next->SetScale(1);
    claim->SetScale(0);
    co_await Sequence(*this)
        .Append(tween::Scale(claim, 1.3f, 0.5f))
        .Append(tween::Scale(claim, 0.9f, 0.1f))
        .Then([this] { confetti->Play(); })
        .Append(tween::Scale(claim, 1, 0.1f));
}

}  // namespace dm
