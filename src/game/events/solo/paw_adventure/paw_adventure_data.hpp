#pragma once

#include <vector>

#include "base/json.hpp"
#include "game/core/rewards.hpp"

namespace dm {

/// The tuning of Rod Areduzevo: a race of won levels against a field that thins out.
struct Qor_PawAdventureData {
    int UnlockedAt = 50;
    bool isRequiredLogiIn = true;
    /// Both the time to start a match in, and the time to finish it in.
    int eventTotalRunTimeInMinutes = 1440;
    int eventBreakInMinutes = 30;

    int totalLevelStreakToCompleteForWin = 7;
    /// With the player.
    int totalNumberOfPlayersThatCanJoin = 100;
    /// The least and the most that chance adds to the count of a step.
    Vec2 playersToAdd;
    int totalRewardCoins = 10000;
    /// Keys from progress to the share of the field that is still in, both from 0 to 1.
    std::vector<std::vector<Vec2>> levelPlayersLeftCurves;

    DM_RECORD(UnlockedAt, isRequiredLogiIn, eventTotalRunTimeInMinutes, eventBreakInMinutes,
        totalLevelStreakToCompleteForWin, totalNumberOfPlayersThatCanJoin, playersToAdd, totalRewardCoins,
        levelPlayersLeftCurves);

    /// The grand prize, before it is shared.
    RewardDataType GetReward() const { return {RewardTypes::Coin, totalRewardCoins}; }
    /// At least 1, and always the same for one seed and step.
    int GetTotalPlayersLeft(int randomSeed, int streak) const;
};

/// The stored run. Times are ticks of the game clock, and 0 is "not yet".
struct FrozenQuestPlayerPrefs {
    int64_t frozenQuestStartTime = 0, frozenQuestEventMatchStartTime = 0;
    int currentLevelStreak = 0;
    int64_t eventResultDeclareTime = 0;
    int randomSeed = 0;
    bool eventResult = false, isEventFinished = false;
    int64_t eventFinishTime = 0;

    DM_RECORD(frozenQuestStartTime, frozenQuestEventMatchStartTime, currentLevelStreak, eventResultDeclareTime,
        randomSeed, eventResult, isEventFinished, eventFinishTime);
};

}  // namespace dm
