#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/core/game_clock.hpp"
#include "game/events/framework/schedule/schedule.hpp"

namespace dm {

class Qor_EventLevelGroup;
class Qor_EventResourceLoader;
class Text;

/// The time left as an event's countdown shows it; none once it is as good as over.
std::optional<std::string> CountdownText(TimeSpan left);

/// An event's schedule in the home scene. As it starts it stores the schedule and judges whether the event runs; then
/// it counts down to the end of the window, and answers a tap on the event. `InstallSchedule` makes one.
class Qor_WeekMonthlyEventTimer : public Component, public EventSchedule {
public:
    struct IGetUnlockEventConditions {
        virtual ~IGetUnlockEventConditions() = default;
        virtual bool UnlockedAndActiveEventCondition() = 0;
        virtual bool UnlockedEventCondition() = 0;
        virtual std::string GetEventNameKey() = 0;
    };
    struct IGetEventResourceLoader {
        virtual ~IGetEventResourceLoader() = default;
        virtual Ref<Qor_EventResourceLoader> GetEventResourceLoader() = 0;
    };
    struct IDBKeysDependentEvent {
        virtual ~IDBKeysDependentEvent() = default;
        /// The schedule has just been stored.
        virtual void OnDbKeysSet() = 0;
    };

    Qor_WeekMonthlyEventTimer(std::string key, const EventSchedule& schedule)
        : EventSchedule(schedule), eventName(key), title(std::move(key)) {}

    /// The event's key, unless its conditions give one.
    std::string eventName;
    /// The term by which toasts name the event.
    std::string title;
    bool isNetRequire = true;
    /// A tap runs the click action with no test.
    bool DirectActionCalled = false;
    /// The class of month whose extra days apply.
    ActiveMonths CurrentMonthType = ActiveMonths::None;

    // All of these are optional.
    std::vector<Ref<Text>> TimerTextAr;
    Ref<Node> LockedButton, UnlockedButton, eventButtonNewIndicator;
    Ref<Text> UnlockAtText;
    /// The event's conditions, which may also take on the other two interfaces above.
    Ref<Component> eventTargetMonobehaviour;
    Ref<Qor_EventResourceLoader> eventResourceLoader;
    Ref<Qor_EventLevelGroup> eventLevelGroup;

    Action UnlockButtonClickEvent;
    Event<> OnEventInitializeCallBack, OnEventFinishedCallBack;

    std::string TimerString;
    bool IsEventIsActive = false, IsEventIsUnlocked = false;
    /// Whether the event has been judged yet.
    bool IsSet = false;
    /// For the event's screens to set.
    bool IsOpenOnce = false, HasClaimAvailable = false;

    std::string EventName() const;
    Ref<IGetUnlockEventConditions> EventConditions() const;
    bool IsEventActiveAndUnlocked() const { return IsEventIsActive && IsEventIsUnlocked; }
    double eventTimeInSecond() const { return diff.TotalSeconds(); }
    static DateTime GetTimeNow() { return Qor_GameUtilities::Now(); }
    /// The bounds of the current window.
    DateTime GetEventStartDateTime() const;
    DateTime GetEventEndDateTime() const;

    void Init();
    /// Judges the event again. A locked event loses its stored progress.
    void CheckEventIsActiveNew();
    void CheckEventIsActive() { CheckEventIsActiveNew(); }
    /// Back from a level, the event is judged again.
    void UpdateSessonBaseData_OnPlayAreaExit() { CheckEventIsActiveNew(); }
    bool CheckIsSet() const { return IsSet; }
    void UnlockedBtnClick();
    /// Marks the event as opened in this interval.
    void IsOpenOnceCalled();
    void CheckNewKeyWordOn(bool value);
    void SetTimerString(std::string str);
    /// That text follows the countdown from now on.
    void AddTimerText(Ref<Text> text);
    void RemoveTimerText(Ref<Text> text);
    void PrintTime() const;

    void Start() override { Init(); }
    void OnEnable() override { isStop = false; }
    void OnDisable() override { isStop = true; }

private:
    template <class Interface>
    Interface* Target() const {
        return dynamic_cast<Interface*>(eventTargetMonobehaviour.Get());
    }

    void SetDBKeysValues();
    void StoreDays(const std::string& key);
    void ShowUnlocked(bool unlocked);
    DateTime LastDay() const;
    Routine ActivateTimer(DateTime endDate);
    void CheckForEventResourceLoad();
    void OnLoadEventOver(Node& eventGameObject);

    RoutineHandle countdown_;
    TimeSpan diff;
    DateTime StartDateTime, EndDateTime;
    bool isStop = false;
};

/// Conditions that are just what the store says of an event's key.
class StoredEventConditions : public Component, public Qor_WeekMonthlyEventTimer::IGetUnlockEventConditions {
public:
    explicit StoredEventConditions(std::string key) : key_(std::move(key)) {}

    bool UnlockedAndActiveEventCondition() override;
    bool UnlockedEventCondition() override;
    std::string GetEventNameKey() override { return key_; }

private:
    std::string key_;
};

/// The home scene's schedules, by name.
class Qor_TimerInstanceContainer : public Component {
public:
    static inline Ref<Qor_TimerInstanceContainer> Instance;

    std::map<std::string, Ref<Qor_WeekMonthlyEventTimer>> Timers;

    /// None for an unknown name, and outside the home scene.
    static Ref<Qor_WeekMonthlyEventTimer> GetTimerInstance(const std::string& EventName);

    void Awake() override;
};

}  // namespace dm
