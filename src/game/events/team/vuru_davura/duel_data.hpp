#pragma once

#include <string>
#include <vector>

#include "base/json.hpp"
#include "game/core/rewards.hpp"

namespace dm {

DM_ENUM(EventState, NotActivate, Running, Win, Loss);

/// The end of the year 9999, the last moment that ticks may name.
constexpr int64_t LastCalendarTick = 3'155'378'975'999'999'999;
/// A damaged or hostile record may hold any number, and time arithmetic on one past the calendar would overflow.
constexpr bool IsCalendarTicks(int64_t ticks) {
    return ticks >= 0 && ticks <= LastCalendarTick;
}

/// One side of a duel.
struct ZivevozorEdoruUser {
    /// "GuestID" for the player; nine digits for the opponent.
    std::string UserID;
    std::string DisplayName;
    /// Indices into the team module's avatars and frames.
    int Avtar = 0, Frame = 0;
    /// The side's counter when the duel began, and now.
    int StartScore = 0, ReachScore = 0;
    int Rank = 0;
    /// The opponent's seconds a point; 0 for the player.
    int LevelTime = 0;
    DM_RECORD(UserID, DisplayName, Avtar, Frame, StartScore, ReachScore, Rank, LevelTime);

    /// Never negative, and never more than the counter.
    int Points() const {
        const int64_t points = int64_t{ReachScore} - StartScore;
        return static_cast<int>(std::clamp<int64_t>(points, 0, std::max(ReachScore, 0)));
    }
};

/// The stored duel. Times are ticks of the game clock.
struct ZivevozorEdoruUsersClass {
    int64_t StartDate = 0;
    /// 0 while no duel runs on this record.
    int64_t End30MinTime = 0;
    int TotalMinutes = 0;
    bool IsClaimed = false;
    ZivevozorEdoruUser CurrentUser, OpponentUser;
    DM_RECORD(StartDate, End30MinTime, TotalMinutes, IsClaimed, CurrentUser, OpponentUser);

    bool HasCalendarTimes() const { return IsCalendarTicks(StartDate) && IsCalendarTicks(End30MinTime); }
};

/// An entry of the match list; only the duration and the count of entries are read.
struct LightningEventMatchData {
    int matchCount = 0, entryFees = 0, matchDurationInMinutes = 0;
    Rewards rewards;
    DM_RECORD(matchCount, entryFees, matchDurationInMinutes, rewards);
};

/// The tuning of Vuru Davura, from assets/data/events/vuru_davura.json.
struct Qor_MeowBattle_Scriptable {
    std::vector<LightningEventMatchData> matchRewardsClassMap;
    /// What a won duel pays.
    Rewards EventRewardsList;
    /// A duel's length in minutes.
    int PlayBackTimerTime = 30;
    /// What every start after the first free one in an interval costs, in coins.
    int EntryFee = 500;
    /// The shortest and the longest opponent search, in seconds.
    Vec2 animationFindOpponentTimeRange{2.5f, 4.5f};
    DM_RECORD(matchRewardsClassMap, EventRewardsList, PlayBackTimerTime, EntryFee, animationFindOpponentTimeRange);
};

}  // namespace dm
