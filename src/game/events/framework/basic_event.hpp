#pragma once

#include <optional>
#include <string>

#include "base/action.hpp"
#include "base/enum_names.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Qor_WeekMonthlyEventTimer;
struct Qor_CollectionEventScriptable;
enum class EventGoalTarget;

DM_ENUM(Qor_EventsNames, Qor_RocketFireMonday, Qor_StreakTuesday, Qor_BlastingBombWednesday, Qor_MovesThursday,
    Qor_RainbowFriday, Qor_SuperStarSaturday, Qor_ExtraComboSunday, boosterHarvest = 10, santaMission = 11,
    santaFortune = 13, CarRaceEvent = 16, LikeFeverEvent = 17, SpringSeasonEvent = 18, santaHatRush = 20,
    WeeklyContestEvent = 25, collectItemQuest = 30, Qor_MeowBattleEvent = 35, Qor_PawAdventureEvent = 45,
    Qor_SquadMissionEvent = 47, SantasLeague = 55, SantaMission = 60);

/// An event's row in the summary at the end of a level.
struct EventStateData {
    std::string eventRewardDisplayName;
    /// What is stored, what the level adds, and what the next reward takes.
    int currentProgress = 0, addedProgress = 0, target = 0;
    Sprite targetDisplayImage;

    int TotalProgess() const { return currentProgress + addedProgress; }
    bool CanCollectReward() const { return TotalProgess() >= target; }
};

/// A live event or a daily quest. It lasts for the whole run, and takes on the interfaces below as it needs them.
class Qor_IBasicEvent : public Component {
public:
    bool isInitialize = false;
    void Initilize() { isInitialize = true; }

    /// Works out the state from the clock and the store. Called again at every win and every return home.
    virtual void InitializeBasicEvent() = 0;
    virtual Qor_EventsNames GetMyName() const = 0;
    virtual void CollectEventRewards() = 0;
    /// Only a running event is told of level results.
    virtual bool IsEventRunning() = 0;
    virtual bool CanCollectProgress() = 0;
    /// None when there is nothing to show.
    virtual std::optional<EventStateData> GetEventStateData(int addedProgress) = 0;
};

struct Qor_ILevelWinDependentEvent {
    virtual ~Qor_ILevelWinDependentEvent() = default;
    virtual void OnLevelWin() = 0;
};

struct ILevelLoseDependentEvent {
    virtual ~ILevelLoseDependentEvent() = default;
    virtual void OnLevelLose() = 0;
};

struct ILevelQuitDependentEvent {
    virtual ~ILevelQuitDependentEvent() = default;
    virtual void OnLevelQuit() = 0;
};

struct ILevelProgressFetcher {
    virtual ~ILevelProgressFetcher() = default;
    /// What the current level adds to the event.
    virtual int FetchEventProgress() = 0;
};

struct IEventGoalMultiplierValueFetcher {
    virtual ~IEventGoalMultiplierValueFetcher() = default;
    virtual int FetchMultiplier(EventGoalTarget eventGoalTarget) = 0;
};

struct Qor_IReourceLoadableEvent {
    virtual ~Qor_IReourceLoadableEvent() = default;
    /// The event's screens have been built.
    virtual void OnLoadEventComplete(Qor_WeekMonthlyEventTimer& timer) = 0;
};

struct Qor_IAPIHandlerPlayerDataDependentEvent {
    virtual ~Qor_IAPIHandlerPlayerDataDependentEvent() = default;
    /// The signed-in player's cloud record has been read.
    virtual void OnPlayerDataParseComplete() = 0;
};

/// What a collection event hands to its progress bar.
struct Qor_CollectionEventData {
    int amountHave = 0, amountAdded = 0, currentStepCount = 0;
    const Qor_CollectionEventScriptable* eventData = nullptr;
};

struct Qor_ICollectionEvent {
    virtual ~Qor_ICollectionEvent() = default;
    virtual Qor_CollectionEventData GetCollectionInfo() = 0;
    virtual int GetCurrentStep() = 0;
    virtual int GetLastStep() = 0;
    virtual void GotoNextStep() = 0;
    virtual void SetCollectAmount(int amount) = 0;
    virtual void SetAddAmount(int amount) = 0;
    virtual void OnProgressBarClick() = 0;
    virtual void OnCollectionFinish() = 0;
    virtual void OnEventComplete(Action onComplete) = 0;
    virtual void OnEventExpire() = 0;
};

}  // namespace dm
