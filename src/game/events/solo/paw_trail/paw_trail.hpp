#pragma once

#include <vector>

#include "base/date_time.hpp"
#include "game/core/rewards.hpp"
#include "game/events/framework/basic_event.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {

struct CollectionStepInfo {
    EventGoalTarget targetType = EventGoalTarget::CommonObject;
    int targetCount = 1;
    /// Shown for a step that pays several rewards.
    RewardChestType chestType = RewardChestType::BRONZE;
    Rewards reward;
    DM_RECORD(targetType, targetCount, chestType, reward);
};

/// A week of steps, each filled by the differences found in won levels. The last step is not played: it is the grand
/// prize for all the others.
class Qor_PawTrailFeastEvent : public Qor_IBasicEvent,
                               public Qor_ILevelWinDependentEvent,
                               public ILevelProgressFetcher {
public:
    enum class BoosterHarvestEventState { NOT_ACTIVE, ACTIVE, COMPLETED };

    /// What pouring the pending amount into the current step came to.
    struct Pour {
        int from, to;
        bool filled;
    };

    explicit Qor_PawTrailFeastEvent(std::vector<CollectionStepInfo> steps) : CollectionStep(std::move(steps)) {}

    const std::vector<CollectionStepInfo> CollectionStep;

    BoosterHarvestEventState State() const;
    TimeSpan TimeLeft() const;
    int GetCurrentStep() const;
    int GetLastStep() const { return static_cast<int>(CollectionStep.size()) - 1; }
    const CollectionStepInfo& CurrentStep() const { return CollectionStep[GetCurrentStep()]; }
    int CurrentCollectedAmount() const;
    /// Won, but not yet poured into the steps.
    int LastAddedProgress() const;
    int GrandPrize() const { return CollectionStep.back().reward.front().Amount; }

    void SetAddAmount(int amount);
    Pour NextPour() const;
    /// Stores that pour. A step that it fills is left behind, and is the caller's to pay in this frame; the grand prize
    /// is paid here.
    void ApplyPour();
    /// For testers.
    void StartNewBoosterEvent();

    void InitializeBasicEvent() override;
    Qor_EventsNames GetMyName() const override { return Qor_EventsNames::boosterHarvest; }
    /// Gives up the rest of the run.
    void CollectEventRewards() override;
    bool IsEventRunning() override { return State() == BoosterHarvestEventState::ACTIVE; }
    bool CanCollectProgress() override { return IsEventRunning(); }
    std::optional<EventStateData> GetEventStateData(int addedProgress) override;
    void OnLevelWin() override { SetAddAmount(LastAddedProgress() + FetchEventProgress()); }
    int FetchEventProgress() override;

    void Awake() override;

private:
    void GotoNextStep();
};

}  // namespace dm
