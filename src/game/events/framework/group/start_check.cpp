/*
 * Decides what the event's home button shows and what a tap opens. The schedule in `timeScript`
 * answers for the unlock and the running window, and `ActiveEventClass` for the player's group and
 * claims. StartThisEvent builds the screens in a routine and fills `infoPopup` and `board`, so
 * both tap handlers test `board` before they open a screen. From then on SetRankOnLevelScreen
 * redraws the badge whenever the board reports a change.
 */
#include "game/events/framework/group/start_check.hpp"

#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "game/core/game_utilities.hpp"
#include "game/events/framework/group/board.hpp"
#include "game/events/framework/group/group_event.hpp"
#include "game/events/framework/group/info_popup.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

bool Qor_CommonEventStartCheck::CheckIsUnlockedAt() const {
    return timeScript->IsEventIsUnlocked;
}
bool Qor_CommonEventStartCheck::IsEventAvailable() {
    return timeScript->IsEventActiveAndUnlocked() && ActiveEventClass->IsEventActiveAndUnlocked();
}
bool Qor_CommonEventStartCheck::IsEventReadyToStart() {
    return IsEventAvailable() && ActiveEventClass->IsFirstTimeOpen();
}
bool Qor_CommonEventStartCheck::IsEventRewardReadyToCollect() {
    // Asks for the unlock but not for a running event, so a reward can still be collected after
    // the end.
    return CheckIsUnlockedAt() && ActiveEventClass->CheckIsClaimRewardAvalible();
}

void Qor_CommonEventStartCheck::StartThisEvent() {
    // `board` doubles as the mark that the screens exist; once it is set, a further call builds
    // nothing.
    if (!CheckIsUnlockedAt() || board) return;
    StartRoutine(GenerateEventInScene(GetNode().name, [this](Node& screens) {
        infoPopup = screens.GetInChildren<Qor_CommonEventInfos>();
        board = screens.GetInChildren<Qor_CommonEventPlayAreaPop>();
        board->changed.Add(*this, &Qor_CommonEventStartCheck::SetRankOnLevelScreen);
        InitEventUIButton();
    }));
}

void Qor_CommonEventStartCheck::SetRankOnLevelScreen() {
    // The result also goes into the schedule's own flag, so this redraw refreshes both.
    const bool claim = timeScript->HasClaimAvailable = IsEventRewardReadyToCollect();
    const bool racing = IsEventAvailable() && ActiveEventClass->HasDataKey() && ActiveEventClass->IsTodaysData;
    const int place = ActiveEventClass->GetRank(Qor_GameUtilities::GuestID);
    // Places count from 0 and a negative one means none: 0 shows "01", 2 shows "03" and -1 shows
    // "--".
    RankText->SetText(place < 0 ? "--" : Format("0{0}", place + 1));
    rankBadge->SetActive(racing);
    exclamation->SetActive(!racing);
    // The button outstays the event while there is something to claim.
    timeScript->UnlockedButton->SetActive(claim || IsEventAvailable());
}

void Qor_CommonEventStartCheck::UnlockedBtnClick() {
    const auto toast = Qor_ToastMessageController::ShowToastMessage;
    if (!CheckIsUnlockedAt())
        return toast(Format("{0} {1}", Translate("Event Unlock At Level"), timeScript->UnlockedAt));
    if (!board) return;
    // The claim is tested before the running event, so a waiting reward leads to the board even
    // when the event could be started.
    if (IsEventRewardReadyToCollect()) return board->OpenPopup();
    // The popup comes up on a first opening even if data is stored, and also whenever there is no
    // data; otherwise the tap goes straight to the board.
    if (IsEventAvailable())
        return IsEventReadyToStart() || !ActiveEventClass->HasDataKey() ? infoPopup->OpenInfoPopup(true)
                                                                        : board->OpenPopup();

    // An event on specific dates shares the weekly wording; the remaining timer types get the
    // monthly one.
    const bool weekly = timeScript->timerType == TimerType::Weekly || timeScript->timerType == TimerType::Specific;
    toast(Translate(timeScript->title) + " " +
          Translate(weekly ? " has been finished, Please wait for next week"
                           : "has been finished, Please wait for next month."));
}

// Goes by the stored data and not by the window: a player who has data gets the board even after
// the event. Without data the popup opens, as "Start" or as "Finished".
void Qor_CommonEventStartCheck::CheckForPanelOpen() {
    if (!board)
        Qor_ToastMessageController::ShowToastMessage("Event is Over! Please Wait for The Event to Start Again!");
    else if (ActiveEventClass->HasDataKey())
        board->OpenPopup();
    else
        infoPopup->OpenInfoPopup(IsEventAvailable());
}

}  // namespace dm
