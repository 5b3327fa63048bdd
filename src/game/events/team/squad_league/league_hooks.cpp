/*
 * Connects the league with its schedule: it answers whether the event is on, opens the board from
 * the home button, and lets the rest of the league find the schedule through the start check's
 * static instance.
 */
#include "game/events/team/squad_league/league_hooks.hpp"

#include "engine/text/translation.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/team/squad_league/board.hpp"
#include "game/events/team/squad_league/squad_league.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

bool Qor_SquadLeagueConditions::UnlockedAndActiveEventCondition() {
    return EventStore::IsEventUnlockedAndActive(Qor_SquadLeagueManager::EventKey);
}

std::string Qor_SquadLeagueConditions::GetEventNameKey() {
    return Qor_SquadLeagueManager::EventKey;
}

void Qor_SquadLeagueStartCheck::UnlockedBtnClick() {
    if (const auto board = Qor_SquadLeague_PlayAreaPopupController::instance) return board->OpenPopup();
    // Without a board the tap still gets an answer: the toast speaks of next week for a weekly
    // schedule and of next month for any other type.
    const bool weekly = timeScript->timerType == TimerType::Weekly;
    Qor_ToastMessageController::ShowToastMessage(Translate(timeScript->EventName()) + " " +
                                                 Translate(weekly ? " has been finished, Please wait for next week"
                                                                  : "has been finished, Please wait for next month."));
}

Ref<Qor_WeekMonthlyEventTimer> SquadLeagueTimer() {
    const auto check = Qor_SquadLeagueStartCheck::instance;
    return check ? check->timeScript : Ref<Qor_WeekMonthlyEventTimer>();
}

bool SquadLeagueRuns() {
    // No start check, or one without a schedule, counts as a league that does not run.
    const auto timer = SquadLeagueTimer();
    return timer && timer->IsEventActiveAndUnlocked();
}

}  // namespace dm
