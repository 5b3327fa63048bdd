#include "game/events/solo/weekly_menu/weekly_menu_panel.hpp"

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
    return InverseLerp(0, day.weeklyEventData.targetCount, progress);
}

}  // namespace

void Panel::Start() {
    RefreshView();
    InvokeRepeating(1, 1, [this] { RefreshView(); });
}

void Panel::RefreshView() {
    const Ref<Day> day = Day::GetCurrentActiveEvent();
    eventPopupPanelParent->SetActive(day && !day->PlayerData().isEventRewardCollected);
    if (!day) return;

    const Qor_WeeklyMenuData& data = day->weeklyEventData;
    const Qor_WeeklyMenuPlayerDataPrefs record = day->PlayerData();
    const bool reached = record.currentEventProgress >= data.targetCount, open = day->TimeLeft() >= TimeSpan();
    for (const auto& icon : icons) icon->sprite = data.targetDisplayImage;
    for (const auto& text : timerTexts)
        text->SetTerm(open ? TimerText(day->TimeLeft(), TimerTextStringType::DIGITAL_TEXT_FORMAT) : "Finished");
    for (int i = 0; i < std::ssize(todayMarks); ++i)
        todayMarks[i]->SetActive(i == static_cast<int>(data.startAtTheDay));
    notificationParent->SetActive(day->CanCollectRewards());
    if (!tween::IsTweening(*this))
        eventProgressFillImage->fillAmount = FillOf(*day, record.currentEventProgress - day->LastAddedProgress);

    mainPanelText->SetTerm(data.eventName);
    mainPanelInformationText->SetTerm(
        reached ? "You Made it! Congratulations!" : data.UI_Information_String, {data.targetCount});
    progress->Show(std::min(record.currentEventProgress, data.targetCount), data.targetCount);
    reward->Show(data.reward);
    playButton->SetActive(!reached);
    claimButton->SetActive(reached);
    claimButton->SetInteractable(!record.isEventRewardCollected);
    claimBtnText->SetTerm(record.isEventRewardCollected ? "Claimed" : "Claim");
}

void Panel::ShowWeeklyEventUIPanel() {
    const Ref<Day> day = Day::GetCurrentActiveEvent();
    if (!day) return;
    day->IsNewEventStarted = false;
    RefreshView();
    detector->SetActive(true);
    if (day->CanCollectRewards()) confetti->Play();
}

void Panel::CloseMenuWithoutActionButton() {
    detector->SetActive(false);
    CallIfSet(std::exchange(actionToCallOnAnimationOver, {}));
}

void Panel::StartOnPlayArea() {
    detector->SetActive(false);
    Qor_ShowPlayPopup::RaiseOnShowPlayPopUp();
}

void Panel::OnButtonClick_Claim() {
    if (const Ref<Day> day = Day::GetCurrentActiveEvent(); day && day->CanCollectRewards()) {
        day->CollectEventRewards();
        RewardChest().PlayRewardChestAnimation(RewardChestType::BRONZE, {day->weeklyEventData.reward},
            "Take Your Reward!", Call(*this, &Panel::CloseMenuWithoutActionButton), true);
    }
    RefreshView();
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
    Qor_UICanvasController::BlockInput(day->LastAddedProgress > 0);
    if (day->LastAddedProgress > 0)
        StartRoutine(OnPlayKeyCollectAnimation(day));
    else
        ShowWeeklyEventUIPanel();
}

Routine Panel::OnPlayKeyCollectAnimation(Ref<Day> day) {
    constexpr float JumpPower = 2;
    const Ref<Node> token = rewardObjectParent, button = eventPopupPanelParent;
    tokenText->SetText(Format("+{0}", day->LastAddedProgress));
    token->SetAnchoredPosition({});
    token->SetScale(0);
    token->SetActive(true);
    co_await Sequence(*this).Append(tween::Scale(token, 1.1f, 0.5f)).Append(tween::Scale(token, 1, 0.2f)).Pause(0.2f);
    co_await Sequence(*this)
        .Append(tween::Jump(token, button->Position(), JumpPower, 1, 0.6f).Eased(Ease::InCubic))
        .Join(tween::Scale(token, 0.5f, 0.6f))
        .Then([=] { token->SetActive(false); })
        .Append(tween::Fill(eventProgressFillImage, FillOf(*day, day->PlayerData().currentEventProgress), 0.4f))
        .Join(tween::PunchScale(button, 0.15f, 0.6f, 4));

    day->LastAddedProgress = 0;
    Qor_UICanvasController::EnableInput();
    if (day->CanCollectRewards() || day->IsNewEventStarted)
        ShowWeeklyEventUIPanel();
    else
        CloseMenuWithoutActionButton();
}

}  // namespace dm
