#pragma once

#include <optional>

#include "base/date_time.hpp"
#include "game/core/rewards.hpp"
#include "game/events/framework/basic_event.hpp"
#include "game/events/solo/paw_adventure/paw_adventure_data.hpp"

namespace dm {

enum class FrozenQuestEventState { NONE, READY_TO_START_EVENT, EVENT_ONGOING, EVENT_RESULT_DECLARED, EVENT_FINISHED };

/// Rod Areduzevo. A run offers one match; each won level is a step of it, and a lost or abandoned one ends it. Once
/// its result has been seen the run is finished, and after a break the next one opens.
class Qor_PawAdventureEvent : public Qor_IBasicEvent,
                              public Qor_ILevelWinDependentEvent,
                              public ILevelQuitDependentEvent,
                              public ILevelLoseDependentEvent,
                              public Qor_IAPIHandlerPlayerDataDependentEvent {
public:
    static constexpr auto Title = "Rod Areduzevo";

    explicit Qor_PawAdventureEvent(Qor_PawAdventureData data) : frozenQuestData(std::move(data)) {}

    static Qor_PawAdventureEvent& Get();

    const Qor_PawAdventureData frozenQuestData;

    FrozenQuestEventState State() const;
    bool IsEventUnlocked() const;
    bool IsEventUnlockedAndActive() const;
    /// Of the time to start a match in. Both are `DateTime()` without a run.
    DateTime eventStartDateTime() const { return run_ ? DateTime{run_->frozenQuestStartTime} : DateTime(); }
    DateTime eventEndDateTime() const {
        return run_ ? eventStartDateTime().AddMinutes(frozenQuestData.eventTotalRunTimeInMinutes) : DateTime();
    }
    /// Of the match once it has started, else of the time to start it; never negative.
    TimeSpan TimeLeft() const;

    // These need a run.

    int Streak() const { return run_.value().currentLevelStreak; }
    int Target() const { return frozenQuestData.totalLevelStreakToCompleteForWin; }
    int GetTotalPlayersLeft(int streakValue) const {
        return frozenQuestData.GetTotalPlayersLeft(run_.value().randomSeed, streakValue);
    }
    /// The player's share of the grand prize.
    RewardDataType GetEventReward() const;

    /// Whether a win has yet to be shown.
    bool CanPlayLevelProgressAnimation(bool canResetValue);
    bool CanPlayEventWinAnimation() const {
        return State() == FrozenQuestEventState::EVENT_RESULT_DECLARED && run_->eventResult;
    }
    bool CanPlayEventLoseAnimation() const {
        return State() == FrozenQuestEventState::EVENT_RESULT_DECLARED && !run_->eventResult;
    }

    /// Applies what the clock has done: ends what has lapsed, and opens a run that is due.
    void UpdateEventState();
    /// Starts the match, and says whether it could.
    bool OnCheckForNewMatchMakingData();
    /// Finishes a run whose result is declared. That pays a winner's prize.
    void OnCheckForEventFinished();

    // For testers.

    void AddWins(int wins);
    /// Shifts every time of the run.
    void AddEventMinutes(int minutes);
    void ClearData();

    void InitializeBasicEvent() override;
    Qor_EventsNames GetMyName() const override { return Qor_EventsNames::Qor_PawAdventureEvent; }
    void CollectEventRewards() override { OnCheckForEventFinished(); }
    bool IsEventRunning() override { return IsEventUnlockedAndActive(); }
    bool CanCollectProgress() override { return IsEventUnlockedAndActive(); }
    std::optional<EventStateData> GetEventStateData(int) override { return std::nullopt; }
    void OnLevelWin() override { AddWins(1); }
    void OnLevelQuit() override { OnLevelQuitOrLose(); }
    void OnLevelLose() override { OnLevelQuitOrLose(); }
    void OnPlayerDataParseComplete() override { InitializeBasicEvent(); }

private:
    bool IsNewRunDue() const;
    void OnFirstInitialize();
    void OnLevelQuitOrLose();
    void Declare(bool won);
    void OnEventFinished();
    void SaveData() const;

    std::optional<FrozenQuestPlayerPrefs> run_;
    bool canPlayLevelProgressAnimation = false;
};

}  // namespace dm
