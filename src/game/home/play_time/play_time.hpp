#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"

namespace dm {

struct TargetAndReward {
    /// Minutes of play in one run.
    int targetAmount = 0;
    Rewards reward;
    DM_RECORD(targetAmount, reward);
};

/// Counts the active play of this run up a ladder of goals, which are numbered from 1. Only the best goal ever
/// reached is stored.
class Qor_PlayTimeRewardTimer : public Component {
public:
    static inline Ref<Qor_PlayTimeRewardTimer> instance;
    /// A touch keeps the player active for this long; so does the start of the run.
    static constexpr float IdleMaxTimeDuration = 60;

    explicit Qor_PlayTimeRewardTimer(std::vector<TargetAndReward> goals) : Goals(std::move(goals)) {}

    /// In ascending order.
    const std::vector<TargetAndReward> Goals;
    /// After each second that counted, and after a goal is reached or claimed.
    Event<> OnTimerTick, OnTimerCompleted;

    /// Starts counting, once a run; the run so far counts as play.
    void SetUpTimer();

    int GetTotalSteps() const { return static_cast<int>(Goals.size()); }
    const TargetAndReward& Goal(int number) const { return Goals.at(number - 1); }
    /// How many goals have been reached.
    int GetUserCurrentStep() const { return userCurrentStep; }
    bool IsAllTargetReached() const { return userCurrentStep == GetTotalSteps(); }
    int GetNextMileStoneForStep() const;
    int GetTotalMinutesPlayed() const { return playedSeconds_ / 60; }
    /// Of the way to the next goal.
    int RemainingSeconds() const;
    /// That time in its largest unit, rounded down: "5minutes".
    std::string GetStringForTimer() const;
    float GetFillAmount() const;

    bool IsRewardIsClaimed(int number) const { return claimedRewardFor.contains(number); }
    bool HaveItemToCollect() const { return std::ssize(claimedRewardFor) != userCurrentStep; }
    /// False unless that goal is reached and unclaimed. It pays nothing.
    bool ClaimedReward(int number);

    /// Back to the foot of the ladder, with nothing claimed.
    void ResetEventData();
    /// The same, and it stops counting until `SetUpTimer`.
    void OnLoginAndLogout();

    void Awake() override { instance = this; }
    void Update() override;

private:
    void CountSecond();
    void ReachGoals();

    /// How much longer the last touch keeps the player active.
    float IdleTimer = IdleMaxTimeDuration;
    bool isRunningEvent = false;
    int playedSeconds_ = 0, userCurrentStep = 0, resetTime = 0;
    std::set<int> claimedRewardFor;
};

/// What is stored about play time.
namespace Qor_StaticPlayTimeRewardsData {

/// Of this run so far; of the last one until this has counted its first second, or minute.
int GetLastPlayTimeInSec();
int GetLastPlayTimeInMin();
void SetLastPlayTimeInSec(int timeInSec);
void SetLastPlayTimeInMin(int timeInMin);

/// Marks that outlast the run, unlike the ladder's own claims.
void SetRewardCollected(int index);
bool IsRewardCollected(int index);
void DeleteRewardCollectedRecord(int length);

}  // namespace Qor_StaticPlayTimeRewardsData

/// Records the length of this run, and of the shortest and the longest before it, in seconds.
class Qor_GameTimeRecord : public Component {
public:
    /// 0 while there is none.
    static int GetUserMinLevelPlayedTime();
    static int GetUserMaxLevelPlayedTime();

    void Start() override { StartRoutine(CountRun()); }

private:
    Routine CountRun();
};

}  // namespace dm
