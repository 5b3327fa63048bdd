#pragma once

#include "engine/render/sprite.hpp"
#include "game/core/rewards.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {

/// Vedade Vuriduz: counts the items that the level being played drops for the current mission.
namespace Qor_BuilderMission {

inline EventGoalTarget currentDropType = EventGoalTarget::None;
/// Not yet banked.
inline int CurrentScore = 0;

bool IsEventActive();
void IncreaseScore(EventGoalTarget dropType);
/// Banks them, for the mission and for the bonus step.
void CollectIncreasedScore();
inline void ResetScore() {
    CurrentScore = 0;
}

/// What is banked towards the current mission; it may be past the target.
int Progress();
void AddProgress(int items);

}  // namespace Qor_BuilderMission

/// The chain of missions. A jackpot follows the last, and then the chain begins again.
struct Qor_GranyMissionData {
    struct GranyMissionLevelData {
        EventGoalTarget targetType = EventGoalTarget::None;
        int targetAmount = 1;
        Rewards reward;
        DM_RECORD(targetType, targetAmount, reward);
    };
    struct TargetImagePair {
        EventGoalTarget type = EventGoalTarget::None;
        std::string image, itemName;
        DM_RECORD(type, image, itemName);
    };

    std::vector<GranyMissionLevelData> m_granyMissionData;
    Rewards m_jackpotRewards;
    /// Stands for a reward of more than one kind.
    std::string GiftSprite;
    std::vector<TargetImagePair> m_targetImagePair;
    /// Paid once an interval, for items from any of the missions.
    GranyMissionLevelData collectionStepInfo;
    DM_RECORD(m_granyMissionData, m_jackpotRewards, GiftSprite, m_targetImagePair, collectionStepInfo);

    int CurrentLevel() const;
    const GranyMissionLevelData& Current() const { return m_granyMissionData[CurrentLevel()]; }
    bool IsClaimReady() const { return Qor_BuilderMission::Progress() >= Current().targetAmount; }
    bool IsJackpotClaimReady() const { return CurrentLevel() == std::ssize(m_granyMissionData) - 1; }

    Sprite GetTargetImage(EventGoalTarget type) const;
    std::string GetTaskText() const;
    std::string TargetDescription() const;

    /// Tells the counter what to count.
    void SetDropType() const { Qor_BuilderMission::currentDropType = Current().targetType; }
    void LevelComplete() const;
    /// Makes `level` the current mission, with nothing banked.
    void BeginMission(int level) const;
    /// Begins the chain and the bonus step again, unless that was done in the event's current interval.
    void RestartInNewInterval() const;

private:
    TargetImagePair PairOf(EventGoalTarget type) const;
};

}  // namespace dm
