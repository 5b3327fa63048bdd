#pragma once

#include "game/core/rewards.hpp"
#include "game/events/framework/basic_event.hpp"
#include "game/events/framework/schedule/schedule.hpp"

namespace dm {

struct Qor_WeeklyMenuData {
    Qor_EventsNames eventsNames{};
    /// Terms; the target fills the "{0}" of the second.
    std::string eventName, UI_Information_String;
    DayOfWeek startAtTheDay{};
    std::string targetDisplayName, targetDisplayImage;
    int targetCount = 1;
    /// From midnight. The rest of the day is only for claiming.
    int eventRunTimeInMinutes = 0;
    RewardDataType reward;
    DM_RECORD(eventsNames, eventName, UI_Information_String, startAtTheDay, targetDisplayName, targetDisplayImage,
        targetCount, eventRunTimeInMinutes, reward);
};

/// The seven days' tasks, from their tuning.
const std::vector<Qor_WeeklyMenuData>& WeeklyMenuDays();

struct Qor_WeeklyMenuPlayerDataPrefs {
    /// The number of a `Qor_EventsNames`.
    int eventName = 0;
    int participationCount = 0, currentEventProgress = 0;
    std::string lastEventParticipatedDay;
    bool isEventRewardCollected = false;
    DM_RECORD(eventName, participationCount, currentEventProgress, lastEventParticipatedDay, isEventRewardCollected);
};

enum class WeeklyEventState { NOT_ACTIVE, ACTIVE_PROGRESS_COLLECTION_PERIOD, ACTIVE_REWARD_COLLECTION_PERIOD };

/// One weekday's task. Its state is read from the clock each time, and a reward that is left at midnight is forfeit.
class Qor_BaseWeeklyMenu : public Qor_IBasicEvent,
                           public Qor_ILevelWinDependentEvent,
                           public ILevelLoseDependentEvent,
                           public ILevelQuitDependentEvent,
                           public ILevelProgressFetcher {
public:
    explicit Qor_BaseWeeklyMenu(Qor_WeeklyMenuData data) : weeklyEventData(std::move(data)) {}

    const Qor_WeeklyMenuData weeklyEventData;
    /// For the home scene to show, and then clear.
    int LastAddedProgress = 0;
    bool IsNewEventStarted = false;

    /// Today's, taken part in; none while the menu is locked.
    static Ref<Qor_BaseWeeklyMenu> GetCurrentActiveEvent();

    WeeklyEventState State() const;
    /// Of the time for making progress.
    TimeSpan TimeLeft() const;
    Qor_WeeklyMenuPlayerDataPrefs PlayerData() const;
    bool CanCollectRewards() const;
    /// For testers; never below 0.
    void AddCheatProgress(int progress);
    void ResetEvent();

    void InitializeBasicEvent() override;
    Qor_EventsNames GetMyName() const override { return weeklyEventData.eventsNames; }
    /// Only notes the claim: the screen pays.
    void CollectEventRewards() override;
    bool IsEventRunning() override { return State() != WeeklyEventState::NOT_ACTIVE; }
    bool CanCollectProgress() override;
    std::optional<EventStateData> GetEventStateData(int addedProgress) override;

    void OnLevelWin() override;
    void OnLevelLose() override;
    void OnLevelQuit() override { OnLevelLose(); }
    int FetchEventProgress() override;

private:
    std::string Prefs_Key() const;
    void Change(const std::function<void(Qor_WeeklyMenuPlayerDataPrefs&)>& change);
};

/// Counts, during a level, what the days ask for.
class WeeklyMenuCounters : public Component {
public:
    void Awake() override;

private:
    void OnFind();

    std::optional<double> lastFind_;
};

}  // namespace dm
