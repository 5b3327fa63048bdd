#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/rewards.hpp"

namespace dm {

struct KeyLeagueUser {
    std::string UserID, DisplayName;
    int Avtar = 0, Frame = 0, StartScore = 0, KeyScore = 0, Rank = 0;
    bool IsClaimed = false;
    /// A bot's seconds a level; 0 for the player.
    int LevelTime = 0;
    DM_RECORD(UserID, DisplayName, Avtar, Frame, StartScore, KeyScore, Rank, IsClaimed, LevelTime);

    int& ReachScore() { return KeyScore; }
    int Stars() const { return static_cast<int>(std::clamp<int64_t>(int64_t{KeyScore} - StartScore, 0, INT32_MAX)); }
};

/// Rari Ziva: the player against some bots, for a star a level. It lives on the device alone.
struct KeyLeagueUsersClass {
    static constexpr int MinUserScoreForReward = 5;

    /// In ticks of the game clock.
    int64_t StartDate = 0;
    std::string CurrentUserID;
    /// The player's row is the first.
    std::vector<KeyLeagueUser> eventGrpUsers;
    DM_RECORD(StartDate, CurrentUserID, eventGrpUsers);

    /// By place, from the first.
    static const std::vector<Rewards>& RewardTiers();

    /// The stored league, brought up to now. One that is damaged is deleted.
    static std::optional<KeyLeagueUsersClass> Load();
    /// The same, or else a new one.
    static KeyLeagueUsersClass ActivateKeyLeague();
    /// Deletes the league and the player's stars, but for those of the round that runs.
    static void ClearDataKey();
    void SaveDataKey() const;

    const KeyLeagueUser& Player() const { return eventGrpUsers.front(); }
    std::vector<KeyLeagueUser> GetSortedParticipantDatas() const;
    /// Whether it belongs to the interval that is running.
    bool IsNewRecord() const;
    /// Whether the player's place is paid and unclaimed; it is paid out only once the league is over.
    bool HasClaimAvailable() const;
    /// Stores the claim, and returns what the caller is to pay.
    Rewards Claim();

private:
    void NormalizeCurrentUserEntry();
    void BringUpToNow();
};

}  // namespace dm
