#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

/// The boxes that a player took in one round, and whether its place paid after it, by the start of the record that
/// took them.
struct TeamTreasureRoundClaims {
    /// Ticks of the game clock.
    int64_t StartDate = 0;
    std::vector<bool> claims;
    bool rankPaid = false;
    /// Beside each box taken, and the place, the token of the game's claim that took it: the game that made the token
    /// is the one that pays. Empty where an older game took it, or a device told the record of it afterwards.
    std::vector<std::string> tokens;
    std::string rankToken;
    DM_RECORD(StartDate, claims, rankPaid, tokens, rankToken);

    /// The token that took the box, from 0, or the place for `Place`; none while neither is taken.
    static constexpr int Place = -1;
    std::optional<std::string> TakenBy(int box) const;
    /// Takes the box, or the place, with `token`, unless it is taken.
    void Take(int box, const std::string& token);
};

/// The boxes that a player took in the latest rounds, whichever device or account took them. The player's cloud
/// record holds them for every game of the player; the device keeps them too, in the frame that pays, for the cloud
/// hears of them later, and a sign-out or a leave drops the device's round but not these.
struct TeamTreasurePaidClaims {
    std::string userID;
    /// Newest first.
    std::vector<TeamTreasureRoundClaims> rounds;
    DM_RECORD(userID, rounds);

    /// The round that runs and the one before it, whose boxes may still be paid after it.
    static constexpr size_t MostRounds = 2;
    /// More boxes than any round has: a longer list was not written by the game.
    static constexpr size_t MostBoxes = 16;
    /// Longer than any token that a game makes.
    static constexpr size_t MostTokenBytes = 64;

    /// None for an empty text. Anybody may have written the player's record: a text that is not claims, of any type,
    /// size or depth, is logged as an error, with `where` it was found, and reads as none.
    static std::optional<TeamTreasurePaidClaims> Read(std::string_view text, std::string_view where);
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
