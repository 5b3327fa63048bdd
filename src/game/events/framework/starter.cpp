/*
 * Starts the listed events and collects the running ones in the data manager. Both Start and the
 * opening of the home scene lead to StartUp, which settles the clock, lets the daily quests join
 * and then calls CheckForTodayEvents. A level win or a change of user data repeats only that last
 * check. Other game signals are passed on as progress towards event goals.
 */
#include "game/events/framework/starter.hpp"

#include "engine/scene/scenes.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/waits.hpp"
#include "game/core/week.hpp"
#include "game/events/framework/data_manager.hpp"
#include "game/events/framework/schedule/schedule.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {

using namespace Qor_GameDelegates;

Qor_EventsStarterController& Qor_EventsStarterController::In(const Node& lasting) {
    return *lasting.GetInChildren<Qor_EventsStarterController>();
}

void Qor_EventsStarterController::Awake() {
    if (!instance) instance = this;
    Scenes::Get().sceneLoaded.Add(*this, [this](const std::string& scene) {
        // Shares its handle with Start, so a start-up still waiting for the clock is replaced and
        // two do not run side by side.
        if (scene == Qor_DBKeys::LEVEL_SCENE) RestartRoutine(startUp_, StartAfterSchedules());
    });
}

void Qor_EventsStarterController::OnEnable() {
    onLevelWin.Add(*this, &Qor_EventsStarterController::CheckForTodayEvents);
    onUserDataChaged.Add(*this, &Qor_EventsStarterController::CheckForTodayEvents);
    onUserDataParsed.Add(*this, &Qor_EventsStarterController::CheckForUserDataDependentEvents);
    onAreaTaskDone.Add(*this, [] { RaiseOnGameEventTargetRaise(EventGoalTarget::TaskComplete, 1); });
    onSendHeartHelp.Add(*this, [] { RaiseOnGameEventTargetRaise(EventGoalTarget::sendHelp, 1); });
    onRequestHeartHelp.Add(*this, [] { RaiseOnGameEventTargetRaise(EventGoalTarget::requestedHelp, 1); });
    // Progress here is the amount spent, while the signals above count 1 each.
    onCoinSpend.Add(*this, [](int amount) { RaiseOnGameEventTargetRaise(EventGoalTarget::spendCoin, amount); });
}

void Qor_EventsStarterController::OnDisable() {
    for (Event<>* event :
        {&onLevelWin, &onUserDataChaged, &onUserDataParsed, &onAreaTaskDone, &onSendHeartHelp, &onRequestHeartHelp})
        event->RemoveAll(*this);
    // Carries an int, so it cannot join the list of Event<> pointers above.
    onCoinSpend.RemoveAll(*this);
}

Routine Qor_EventsStarterController::StartUp() {
    // Offline the wait is skipped, and the events start on the clock as it stands.
    if (!Qor_InternetConnection::IsInternetOff()) co_await Qor_GameUtilities::WaitForTrustedTime();
    dailyQuestsDue();
    CheckForTodayEvents();
}

// The home scene's schedules store their keys as they start, and the events read those.
Routine Qor_EventsStarterController::StartAfterSchedules() {
    co_await NextFrame();
    co_await StartUp();
}

void Qor_EventsStarterController::CheckForTodayEvents() {
    Qor_EventsDataManager& manager = *Qor_EventsDataManager::instance;
    manager.myRunningEvents.clear();
    // Walks a copy, so an event that installs another while initialising does not invalidate the
    // loop. The newcomer gets its turn at the next check.
    for (const auto& event : Events(AllMyEventsGameObject)) {
        if (!event) continue;
        event->InitializeBasicEvent();
        event->Initilize();
        if (event->IsEventRunning()) manager.AddEvent(*event);
    }
}

void Qor_EventsStarterController::CheckForUserDataDependentEvents() {
    for (const auto& event : AllMyOnlineEventsGameObject) {
        // The cast gives null for an empty reference as well as for an event without this
        // interface, so both are passed over.
        if (auto* dependent = dynamic_cast<Qor_IAPIHandlerPlayerDataDependentEvent*>(event.Get()))
            dependent->OnPlayerDataParseComplete();
    }
}

int Qor_EventsStarterController::GetDayDifference(DayOfWeek startDay, DayOfWeek endDay) {
    return DaysFromTo(startDay, endDay);
}

DateTime Qor_EventsStarterController::GetEventStartDateTime(TimerType timerType, DayOfWeek StartDay) {
    const DateTime now = Qor_GameUtilities::Now();
    return timerType == TimerType::Weekly ? Qor_DateTimeExtensions::StartOfWeek(now, StartDay) : now;
}

DateTime Qor_EventsStarterController::GetEventEndDateTime(
    TimerType timerType, DayOfWeek StartDay, DayOfWeek EndDay, bool isEndAtTheEndOfDay) {
    const DateTime start = GetEventStartDateTime(timerType, StartDay);
    if (timerType != TimerType::Weekly) return start;
    // From Monday to Wednesday is 2 days, or 3 with the flag. Counted from Monday 00:00:00, less
    // one second, the window ends on Tuesday or on Wednesday at 23:59:59.
    return start.AddDays(DaysFromTo(StartDay, EndDay) + (isEndAtTheEndOfDay ? 1 : 0)).AddSeconds(-1);
}

}  // namespace dm
