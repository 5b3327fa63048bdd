/*
 * Connects the event to the home page: a check every second advances the run, refreshes buttons
 * and timers, and announces a changed state. A tap passes the checks for level, sign-in and clock
 * before OnButtonClick_Play picks the panel that fits the state. Starting a match goes from the
 * info popup through the controller to the matchmaking scene. The animation player opens the same
 * panels when a scene starts, and reports that it is over once they are all closed.
 */
#include "game/events/solo/paw_adventure/paw_adventure_panel.hpp"

#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "game/backend/time/clock_guard.hpp"
#include "game/core/event_info.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/events/framework/timers/base_timer.hpp"
#include "game/events/solo/paw_adventure/main_popup.hpp"
#include "game/events/solo/paw_adventure/matchmaking_panel.hpp"
#include "game/events/solo/paw_adventure/result_panel.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using Controller = Qor_PawAdventureController;
using Race = Qor_PawAdventureEvent;
using enum FrozenQuestEventState;

void Toast(std::string_view message) {
    Qor_ToastMessageController::ShowToastMessage(message);
}

}  // namespace

void Qor_PawAdventureInfoPopUpUI::ShowPanel(bool canPlay) {
    eventStartText->SetActive(canPlay);
    eventOverText->SetActive(!canPlay);
    detector->SetActive(true);
}

void Qor_PawAdventureInfoPopUpUI::HidePanel() {
    detector->SetActive(false);
}

void Qor_PawAdventureInfoPopUpUI::OnButtonClick_Play() {
    HidePanel();
    Controller::Instance->OnCheckForNewMatchmaking();
}

void Controller::Start() {
    Race::Get().InitializeBasicEvent();
    // The repeating check first runs after a second, so without this call the buttons and timers
    // would be stale until then.
    CheckEventIsActive();
    InvokeRepeating(1, 1, [this] { CheckEventIsActive(); });
}

void Controller::CheckEventIsActive() {
    Race& race = Race::Get();
    // Must come first, as everything below reads the state that it may change.
    race.UpdateEventState();
    UnlockedButton->SetActive(race.State() != NONE && race.State() != EVENT_FINISHED);
    LockedButton->SetActive(!race.IsEventUnlocked());

    const std::string timer = TimerString(race);
    for (const auto& text : Timers) text->SetTerm(timer);
    // The exchange stores the new state and returns the old one, so an update goes out once per
    // change and not every second.
    if (std::exchange(announced_, race.State()) != race.State()) SetStatus();
}

std::string Controller::TimerString(const Race& race) {
    using Qor_GameUtilities::Now;
    const FrozenQuestEventState state = race.State();
    TimeSpan left;
    // Only an ongoing match shows its own time; other states with a run show what is left of the
    // time to start one. Without a run it stays zero, which gives one of the two words below.
    if (state == EVENT_ONGOING)
        left = race.TimeLeft();
    else if (state != NONE)
        left = race.eventEndDateTime() - Now();
    if (left > TimeSpan()) return TimerText(left, TimerTextStringType::DIGITAL_CLOCK_FORMAT);
    return race.IsEventUnlocked() ? "Finished" : "Locked";
}

void Controller::SetStatus() {
    const Race& race = Race::Get();
    // The default status stands for no run, a finished run and a declared loss; the branches below
    // replace it for the rest.
    EventInfo thisEvent{.eventName = Race::Title,
        .status = EventStatus::completedAndCollected,
        .eventIconSprite = "noto/pancakes",
        .eventAction = Call(*this, &Controller::UnlockedBtnClick)};
    if (race.State() == READY_TO_START_EVENT) {
        thisEvent.status = EventStatus::available;
        thisEvent.eventInviteMessage = "Is available!Lets Find Other Player!";
    } else if (race.State() == EVENT_ONGOING) {
        thisEvent.status = EventStatus::active;
        thisEvent.eventInviteMessage = "Lets Complete it before time runs out!";
    } else if (race.CanPlayEventWinAnimation()) {
        thisEvent.status = EventStatus::canCollect;
        thisEvent.eventCollectMessage = "You Can Collect reward!";
    }
    Qor_GameDelegates::Raise_OnEventDataUpdate(thisEvent);
}

void Controller::UnlockedBtnClick() {
    const Race& race = Race::Get();
    // Tested before the sign-in, so that a player below the level learns the level and is not
    // asked to sign in for nothing.
    if (!race.IsEventUnlocked())
        return Toast(
            Translate("{0} will be unloked at Level-{1}!", Translate(Race::Title), race.frozenQuestData.UnlockedAt));
    if (!race.IsEventUnlockedAndActive() && !race.frozenQuestData.isRequiredLogiIn)
        Toast(Translate("{0} has been finished", Translate(Race::Title)));
    if (race.frozenQuestData.isRequiredLogiIn && !Qor_GameUtilities::IsLoggedIn())
        return Toast(online_texts::SignedOut);
    // The run is measured by the clock, so the panel opens through the clock check and not
    // directly.
    Qor_ClockTimeUpdateDetector::CheckForTimeMismatchAndOpenPopUpIfMismatch([this] { OnButtonClick_Play(); });
}

void Controller::OnButtonClick_Play() {
    // Up to a second may have passed since the last check. A match that ran out in between is
    // declared lost here, and the main popup opens on its result.
    CheckEventIsActive();
    const FrozenQuestEventState state = Race::Get().State();
    if (state == EVENT_ONGOING || state == EVENT_RESULT_DECLARED) return mainPopup->ShowPanel();
    if (state != NONE) infoPopup->ShowPanel(state == READY_TO_START_EVENT);
}

void Controller::OnCheckForNewMatchmaking() {
    // The time to start can run out while the info popup is open. No match starts then, and the
    // player gets the panel for the new state, such as the page that says the race is over.
    if (!Race::Get().OnCheckForNewMatchMakingData()) return OnButtonClick_Play();
    CheckEventIsActive();
    matchmaking->ShowMatchmakingAnimation();
}

void Controller::OnMainLevelPanelVisited() {
    // Finishes a declared run and pays a win; the check after it hides the home button at once
    // instead of at the next tick.
    Race::Get().OnCheckForEventFinished();
    CheckEventIsActive();
}

bool Controller::IsFrozenQuestPanelsOn() const {
    return std::ranges::any_of(
        std::array{infoPopup->detector, mainPopup->detector, matchmaking->detector, result->detector},
        [](const Ref<Qor_PopOnOffHelper>& detector) { return detector->IsActiveSelf(); });
}

bool Qor_PawAdventureAnimationPlayer::CheckForAnimationPlay() {
    Race& race = Race::Get();
    // Passing false leaves the win pending, because asking whether to play must not use up the
    // animation.
    return race.State() == READY_TO_START_EVENT || race.State() == EVENT_RESULT_DECLARED ||
           (race.State() == EVENT_ONGOING && race.CanPlayLevelProgressAnimation(false));
}

void Qor_PawAdventureAnimationPlayer::OnPlayAnimation(Action onOver) {
    // The wait below ends only when the panels are closed, which takes the player's taps, so input
    // has to be free.
    Qor_UICanvasController::BlockInput(false);
    BaseLevelSceneStartAnimation::OnPlayAnimation(std::move(onOver));
    if (!Controller::Instance->IsFrozenQuestPanelsOn()) Controller::Instance->OnButtonClick_Play();
    StartRoutine(WaitForAnimationOver());
}

Routine Qor_PawAdventureAnimationPlayer::WaitForAnimationOver() {
    constexpr float checkWait = 0.2f;
    // One panel may close just before the next opens, as from the info popup to matchmaking. After
    // each closing it therefore waits 0.2 s and looks again, and only ends if still none is open.
    // If no panel opened at all, it ends at once.
    while (Controller::Instance->IsFrozenQuestPanelsOn()) {
        co_await Until([] { return !Controller::Instance->IsFrozenQuestPanelsOn(); });
        co_await RealSeconds(checkWait);
    }
    OnAnimationOver();
}

}  // namespace dm
