#pragma once

#include <algorithm>
#include <optional>
#include <utility>

#include "base/run_end.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/events/framework/event_store.hpp"

namespace dm {

/// Counts an event's points, and banks them under its `ScoreKey`. Points that are not banked go with the run.
template <class Counter>
struct RushScoreCounter {
    static inline int ScoreAmount = 0;
    /// What was banked last, until the home scene has shown it.
    static inline int LastResetedScore = 0;

    static bool CanCollectReward() { return EventStore::IsEventUnlockedAndActive(Counter::EventKey); }
    static void IncreaseScore(int scoreAmount) {
        if (Counter::CanCollectReward()) ScoreAmount += scoreAmount;
    }
    static void CollectIncreasedScore() {
        LastResetedScore = std::exchange(ScoreAmount, 0);
        Qor_MyDB::SETDATA(Counter::ScoreKey, Qor_MyDB::GetIntData(Counter::ScoreKey) + LastResetedScore);
    }
    static void ResetCollectedScore() { ScoreAmount = 0; }
};

/// Deze Dadi counts only online, and banks a win at once.
struct Qor_BallRushScoreCollect : RushScoreCounter<Qor_BallRushScoreCollect> {
    static constexpr auto EventKey = Qor_DBKeys::SpringSeasonEvent, ScoreKey = Qor_DBKeys::SpringScore;

    static bool CanCollectReward() {
        return RushScoreCounter::CanCollectReward() && !Qor_InternetConnection::IsInternetOff();
    }
    using RushScoreCounter::IncreaseScore;
    static void IncreaseScore() {
        if (!CanCollectReward()) return;
        ++ScoreAmount;
        CollectIncreasedScore();
    }
};

/// Zirev Uziz banks a win's point at the next win; a loss between them drops it.
struct Qor_MagicRushScoreCollect : RushScoreCounter<Qor_MagicRushScoreCollect> {
    static constexpr auto EventKey = Qor_DBKeys::BlastFeverEvent, ScoreKey = Qor_DBKeys::BlastScore;
};

/// Rari Ziva banks at once. It also keeps apart the stars of the round that runs, which belong to no earlier league:
/// clearing that league leaves them.
struct Qor_StarRushScoreCollect : RushScoreCounter<Qor_StarRushScoreCollect> {
    static constexpr auto EventKey = Qor_DBKeys::StarLeagueEvent, ScoreKey = Qor_DBKeys::StarLeagueScore;

    static void IncreaseScore(int scoreAmount) {
        if (!CanCollectReward()) return;
        ScoreAmount += scoreAmount;
        const int banked = ScoreAmount;
        CollectIncreasedScore();
        SPrefs::SetInt(Qor_DBKeys::StarLeagueRoundStars, RoundStars() + banked);
        SPrefs::SetDate(Qor_DBKeys::StarLeagueRoundDate, Qor_GameUtilities::Now());
    }
    /// Of the banked stars, those won in the round that runs. Once the round is over, though its week still runs, they
    /// are its league's alone.
    static int RoundStars() {
        const std::optional<DateTime> round = SPrefs::GetDate(Qor_DBKeys::StarLeagueRoundDate);
        if (!round || !EventStore::IsEventUnlockedAndActive(EventKey) ||
            !EventStore::CheckEvent_LastupdateTime(EventKey, *round))
            return 0;
        return std::clamp(SPrefs::GetInt(Qor_DBKeys::StarLeagueRoundStars), 0, Qor_MyDB::GetIntData(ScoreKey));
    }
};

namespace detail {

/// Points of a level that the run never finished are nobody's in the next, nor is a banking that it never showed.
/// Here, so that it comes with whatever counts them.
template <class... Counters>
void ForgetRushPoints() {
    ((Counters::ScoreAmount = Counters::LastResetedScore = 0), ...);
}
inline const bool rushPointsForgotten =
    RunEnd::Forget(ForgetRushPoints<Qor_BallRushScoreCollect, Qor_MagicRushScoreCollect, Qor_StarRushScoreCollect>);

}  // namespace detail

}  // namespace dm
