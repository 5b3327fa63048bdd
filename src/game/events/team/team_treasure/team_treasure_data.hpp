#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "game/core/rewards.hpp"

namespace dm {

/// A member of the player's round, as the player's device last counted them.
struct TeamTreasureUser {
    std::string UserID, DisplayName;
    int Avtar = 0, Frame = 0;
    int StartScore = 0, ReachScore = 0;
    /// From 1.
    int Rank = 0;
    DM_RECORD(UserID, DisplayName, Avtar, Frame, StartScore, ReachScore, Rank);

    /// The stars the member gathered in the round; the counts are a teammate's, so any two of them may be far apart.
    int Contribution() const {
        return static_cast<int>(std::clamp<int64_t>(int64_t{ReachScore} - StartScore, 0, INT_MAX));
    }
};

/// The player's round: whose it is, which boxes the player took, and the team as it was counted, the player first.
struct TeamTreasureUsersClass {
    /// Ticks of the game clock.
    int64_t StartDate = 0;
    std::string CurrentUserID, TeamId;
    std::vector<bool> claims;
    std::vector<TeamTreasureUser> eventGrpUsers;
    DM_RECORD(StartDate, CurrentUserID, TeamId, claims, eventGrpUsers);
};

struct TeamTreasureGiftBoxData {
    int GoalScore = 0;
    /// Where the box sits on the bar, from 0 to 1.
    float FillerAmount = 1;
    /// The team's box; a member's share is each amount divided by `ShareDivisor`.
    Rewards ContainsRewards;
    DM_RECORD(GoalScore, FillerAmount, ContainsRewards);

    static constexpr int ShareDivisor = 30;
    Rewards DividedRewardsOfChest() const;
};

struct Qor_SquadTreasureData {
    /// In ascending order of goal; the last caps the team's score.
    std::vector<TeamTreasureGiftBoxData> boxes;
    /// By place from the first, paid with the boxes after the round.
    std::vector<RewardDataType> rankRewards;
    /// A member's own stars that earn a share of the boxes.
    int minRequiredLevelForGettingReward = 10;
    DM_RECORD(boxes, rankRewards, minRequiredLevelForGettingReward);

    /// Teams of at least this many members take part.
    static constexpr int memberRequirement = 5;
};

/// Banks the stars of won levels, while the event runs. Nothing else is tested.
namespace TeamTresureScoreCollect {

inline bool IsEventActiveAndUnlocked = false;
inline int ScoreAmount = 0, LastResetedScore = 0;

void IncreaseScore(int scoreAmount);
void CollectIncreasedScore();
void ResetCollectedScore();
bool CanCollectReward();
inline int GetScoreAmount() {
    return ScoreAmount;
}

}  // namespace TeamTresureScoreCollect

}  // namespace dm
