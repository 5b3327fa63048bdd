#pragma once

#include <vector>

#include "base/date_time.hpp"
#include "base/event.hpp"
#include "engine/view.hpp"
#include "game/core/game_clock.hpp"
#include "game/events/framework/basic_event.hpp"

namespace dm {

enum class TimerType;

/// Decides which events run, once the clock can be trusted. It lasts for the whole run, as its events do, and starts
/// them afresh whenever the home scene opens. A feature adds its event as the lasting objects are installed:
///
///     Qor_EventsStarterController::In(lasting).Install<Qor_BoosterRushEvent>("BoosterRush", data);
class Qor_EventsStarterController : public Component {
public:
    using GameEventCallbacks = Event<>;
    using GameEventTargetRaiseCallbacks = Event<EventGoalTarget, int>;

    static inline Ref<Qor_EventsStarterController> instance;
    static inline GameEventTargetRaiseCallbacks onGameEventTargetRaise;
    /// For the daily quests, which join the offline events just before these are started.
    static inline Event<> dailyQuestsDue;

    /// In the order in which they are initialised. The online ones wait for the player's cloud record instead.
    std::vector<Ref<Qor_IBasicEvent>> AllMyEventsGameObject, AllMyOnlineEventsGameObject;

    /// The starter below `lasting`, which need not be awake yet.
    static Qor_EventsStarterController& In(const Node& lasting);

    /// Makes an event on a node of its own, and lists it.
    template <class T, class... Args>
    T& Install(std::string name, Args&&... args) {
        return Enlist<T>(AllMyEventsGameObject, std::move(name), std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    T& InstallOnline(std::string name, Args&&... args) {
        return Enlist<T>(AllMyOnlineEventsGameObject, std::move(name), std::forward<Args>(args)...);
    }

    template <class T>
    Ref<T> GetEvent() const {
        return First<T>(AllMyEventsGameObject);
    }
    template <class T>
    Ref<T> GetOnlineEvent() const {
        return First<T>(AllMyOnlineEventsGameObject);
    }

    /// Rebuilds the list of running events.
    void CheckForTodayEvents();
    void CheckForUserDataDependentEvents();

    static void RaiseOnGameEventTargetRaise(EventGoalTarget eventGoalTarget, int progress) {
        onGameEventTargetRaise(eventGoalTarget, progress);
    }
    void EventGoalTargetRaiseCheck(EventGoalTarget eventGoalTarget, int progressToAdd) const {
        RaiseOnGameEventTargetRaise(eventGoalTarget, progressToAdd);
    }

    /// The game clock, which the events read.
    static DateTime GetCurrentTime() { return Qor_GameUtilities::Now(); }
    static DateTime GetDateTimeNow() { return GetCurrentTime(); }
    static DateTime GetDateTimeUTCNow() { return GetCurrentTime(); }
    /// Today at midnight.
    static DateTime GetTodayDate() { return GetCurrentTime().Date(); }
    static DateTime GetToday() { return GetTodayDate(); }

    /// From 0 to 6.
    static int GetDayDifference(DayOfWeek startDay, DayOfWeek endDay);
    /// The bounds of a weekly window that began within the last seven days. For any other type they are now.
    static DateTime GetEventStartDateTime(TimerType timerType, DayOfWeek StartDay);
    static DateTime GetEventEndDateTime(
        TimerType timerType, DayOfWeek StartDay, DayOfWeek EndDay, bool isEndAtTheEndOfDay);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { RestartRoutine(startUp_, StartUp()); }

private:
    using Events = std::vector<Ref<Qor_IBasicEvent>>;

    template <class T, class... Args>
    T& Enlist(Events& events, std::string name, Args&&... args) {
        T& event = GetNode().Add(View(std::move(name))).Add<T>(std::forward<Args>(args)...);
        events.emplace_back(event);
        return event;
    }
    template <class T>
    static Ref<T> First(const Events& events) {
        for (const auto& event : events) {
            if (T* found = dynamic_cast<T*>(event.Get())) return found;
        }
        return {};
    }

    Routine StartUp();
    Routine StartAfterSchedules();

    RoutineHandle startUp_;
};

}  // namespace dm
