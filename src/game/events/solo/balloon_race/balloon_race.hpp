#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/rewards.hpp"

namespace dm {

struct CarRaceUser {
    static constexpr int EventTarget = 15;

    std::string UserID, DisplayName;
    int Avtar = 0, Frame = 0, StartLevel = 0, ReachLevel = 0;
    /// The levels won since the board last moved this balloon.
    int LevelBeforeAnimation = 0;
    int Rank = 0;
    bool IsClaimed = false;
    /// In ticks of the game clock; 0 while still racing.
    int64_t FinishedDate = 0;
    /// A bot's seconds a level; 0 for the player.
    int LevelTime = 0;
    std::string GoogleProfileLink;
    DM_RECORD(UserID, DisplayName, Avtar, Frame, StartLevel, ReachLevel, LevelBeforeAnimation, Rank, IsClaimed,
        FinishedDate, LevelTime, GoogleProfileLink);

    int LevelsDone() const {
        return static_cast<int>(std::clamp<int64_t>(int64_t{ReachLevel} - StartLevel, 0, EventTarget));
    }
};

/// The player races four bots to fifteen levels. It lives on the device alone.
struct CarRaceUsersClass {
    static constexpr int BotCount = 4;

    int64_t StartDate = 0;
    std::string CurrentUserID;
    /// The player's pace when the race was made, in seconds; kept for testers.
    int PlayTimeAtStartTime = 0, BaseTime = 0;
    /// The player first.
    std::vector<CarRaceUser> eventGrpUsers;
    DM_RECORD(StartDate, CurrentUserID, PlayTimeAtStartTime, BaseTime, eventGrpUsers);

    /// Of the paid places, from the first.
    static const std::vector<Rewards>& PlaceRewards();

    /// So far; a racer who has won no level has no place.
    static bool IsInPaidPlace(const CarRaceUser& racer) {
        return racer.Rank <= std::ssize(PlaceRewards()) && racer.LevelsDone() > 0;
    }

    /// The stored race, brought up to now. One that is damaged is deleted.
    static std::optional<CarRaceUsersClass> Load();
    /// The same, or else a new one.
    static CarRaceUsersClass ActivateCarRace();
    /// For each won level: counts while a race opened in this interval is stored, or the event's score is above 0.
    static void CountWin();
    static bool IsAlreadyOpened();
    /// A claim today makes the next race's bots faster.
    static bool IsWinToday();
    void SaveDataKey() const;

    const CarRaceUser& Player() const { return eventGrpUsers.front(); }
    /// Whether it belongs to the interval that is running.
    bool IsTodaysData() const;
    bool HasClaimAvailable() const;
    /// Stores the claim, and returns what the caller is to pay.
    Rewards Claim();
    /// Deletes a race that is over, unless a reward waits.
    void CheckForClearData() const;

private:
    void UpdateCarRaceUsers();
    void UpdateRanks();
};

}  // namespace dm
