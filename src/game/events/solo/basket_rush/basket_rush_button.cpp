/*
 * Leads the player from the home button into the basket event, and plays the baskets won in a
 * level into that button. The components share the event singleton: its LastAddedProgress holds
 * baskets that are counted but not yet shown, so the button draws its bar without them until the
 * animation has played and set it to zero. The step in the start sequence picks between that
 * animation and a popup.
 */
#include "game/events/solo/basket_rush/basket_rush_button.hpp"

#include "engine/text/translation.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/solo/basket_rush/basket_rush_event.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using HomeButton = Qor_BasketRushEventUIButton;

// The instance has to exist before this is called, as it is dereferenced unchecked.
Qor_BasketRushEvent& BasketRush() {
    return *Qor_BasketRushEvent::instance;
}

}  // namespace

void HomeButton::Awake() {
    for (Event<>* change : {&Qor_BasketRushEvent::onSantaFortuneEventRewardsClaimed,
             &Qor_BasketRushEvent::onSantaFortuneEventStateChanged, &weekTimer->OnEventFinishedCallBack})
        change->Add(*this, &HomeButton::CheckForButtonEnable);
}

void HomeButton::CheckForButtonEnable() {
    Qor_BasketRushEvent& event = BasketRush();
    eventPopupPanelParent->SetActive(event.IsEventRunning());
    // Holds back the baskets that have not flown in yet: with a target of 10, a progress of 7 and
    // 3 just added, the bar stands at 0.4. When no more can be collected, it is full.
    parts.fill->fillAmount = event.CanProgress() ? event.GetSantasFortuneUISetData().Fill(event.LastAddedProgress) : 1;
    parts.dot->SetActive(event.CanCollectAnyAvalibleReward());
    if (event.CanProgress()) return weekTimer->AddTimerText(parts.caption);
    // The timer has to let go of the caption, or it would go on writing over the fixed text.
    weekTimer->RemoveTimerText(parts.caption);
    parts.caption->SetTerm("Food Rush");
}

void HomeButton::OnButtonClick_EventButton() {
    Qor_BasketRushEvent& event = BasketRush();
    // A game that was left open may have reached the next window.
    if (event.IsEventAlreadyEnded()) {
        // The timer is set up again before the day's events are checked, and only then is the
        // running state read.
        weekTimer->Init();
        Qor_EventsStarterController::instance->CheckForTodayEvents();
    }
    if (!event.IsEventRunning()) return LockBtnClicked();
    if (!event.CanProgress()) {
        const int chests = event.GetSantasFortuneUISetData().santasFortuneTargetDataIndex;
        return santasFortuneEventEndPanel->ShowView({chests, chests});
    }
    if (!event.IsEventParticipationPopUpShowed()) return santasFortuneEventUnlockUIView->ShowView();
    eventView->ShowAndCheckForRewardAnimation();
}

void HomeButton::LockBtnClicked() {
    if (!weekTimer->IsEventIsUnlocked) {
        return RewardTooltip().OnShowPopUpInformation(
            {.text = Translate("Unlock at{0}", Qor_BasketRushEvent::UnlockLevel)}, *eventPopupPanelLock);
    }
    Qor_ToastMessageController::ShowToastMessage(
        Translate(BasketRush().AreRewardsClaimed() ? "Event is Over! Please Wait for The Event to Start Again!"
                                                   : "Event will be starting soon!!"));
}

void Qor_BasketRushUIButtonAnimation::OnPlayKeyCollectAnimation(Action onOver) {
    constexpr float itemJumpPower = 2;
    const GoalButton& button = santaFortuneEventUIButton->parts;
    Node& target = button.icon->GetNode();
    const auto data = BasketRush().GetSantasFortuneUISetData();

    // Input stays blocked through both sequences, until OnKeyCollectAnimationOver lifts it.
    Qor_UICanvasController::BlockInput(true);
    progressText->SetText(Format("+{0}", BasketRush().LastAddedProgress));
    button.fill->fillAmount = data.Fill(BasketRush().LastAddedProgress);
    rewardObjectParent->SetLocalPosition({0, 0});
    rewardObjectParent->SetScale(0);
    rewardObjectParent->SetActive(true);

    // Runs for 1.4 seconds: the jump ends at 0.6, the bar fills until 1.0 while the icon shrinks
    // and, from 0.8, swells, and the icon settles by 1.4. The captured data still refers to its
    // chest, which has to outlive the flight.
    const auto land = [this, &target, fill = button.fill, data, onOver = std::move(onOver)] {
        Sequence(*this)
            .Append(tween::Jump(rewardObjectParent, target.Position(), itemJumpPower, 1, 0.6f).Eased(Ease::InCubic))
            .Then([this] { rewardObjectParent->SetActive(false); })
            .Append(tween::Fill(fill, data.Fill(), 0.4f))
            .Join(tween::Scale(target, 0.9f, 0.2f))
            .Insert(0.8f, tween::Scale(target, 1.1f, 0.2f))
            .Append(tween::Scale(target, 1, 0.4f))
            .OnComplete([this, onOver] { OnKeyCollectAnimationOver(onOver); });
    };
    // The button's place is read only when the jump begins, as the side columns may still be moving.
    Sequence(*this)
        .Append(tween::Scale(rewardObjectParent, 1.1f, 0.5f))
        .Append(tween::Scale(rewardObjectParent, 1, 0.2f))
        .Pause(0.2f)
        .OnComplete(land);
}

void Qor_BasketRushUIButtonAnimation::OnKeyCollectAnimationOver(const Action& onOver) {
    Qor_UICanvasController::BlockInput(false);
    // Cleared once shown, or the next start sequence would fly the same baskets again.
    BasketRush().LastAddedProgress = 0;
    if (!BasketRush().CanCollectAnyAvalibleReward()) return CallIfSet(onOver);
    santaFortuneEventUIButton->parts.dot->SetActive(true);
    santaFortuneEventUIButton->eventView->ShowAndCheckForRewardAnimation();
}

bool Qor_BasketRushEventProgressAnimationPlayer::CheckForAnimationPlay() {
    Qor_BasketRushEvent& event = BasketRush();
    return event.GetSantasFortuneEventEndData() ||
           (event.IsEventRunning() && (!event.IsEventParticipationPopUpShowed() || event.LastAddedProgress > 0));
}

void Qor_BasketRushEventProgressAnimationPlayer::OnPlayAnimation(Action onOver) {
    Qor_BasketRushEvent& event = BasketRush();
    if (event.IsEventRunning() && event.LastAddedProgress > 0)
        return santasFortuneUIButtonAnimation->OnPlayKeyCollectAnimation(std::move(onOver));

    // The popups need taps, so input is freed before one opens. This path does not call onOver.
    Qor_UICanvasController::BlockInput(false);
    const HomeButton& button = *santasFortuneUIButtonAnimation->santaFortuneEventUIButton;
    if (const auto end = event.GetSantasFortuneEventEndData()) return button.santasFortuneEventEndPanel->ShowView(*end);
    button.santasFortuneEventUnlockUIView->ShowView();
}

}  // namespace dm
