#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/core/live_rows.hpp"
#include "game/social/leaderboards/leaderboard_counter.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

namespace kit {
class LiveList;
}
class Text;

/// The players ranked by the levels they won in the current day or week, of the device's country or of the world:
/// built from the user cache when shown, then kept by each change of a player, so that a change costs the fifty rows
/// and not the whole cache.
class PeriodBoardRows : public LiveRows {
public:
    /// Rows that the board holds.
    static constexpr size_t MaxRows = 50;

    PeriodBoardRows(BoardPeriod period, bool isLocal);

    LiveState State() override { return state_; }
    int Count() override { return static_cast<int>(rows_.size()); }
    std::string Key(int index) override { return rows_.at(index)->ID; }
    /// Loads users and teams unless they are, then builds.
    void Wake() override;

    BoardPeriod Period() const { return period_; }
    const UserRecord& At(int index) const { return rows_.at(index); }
    const std::vector<UserRecord>& Rows() const { return rows_; }
    int Score(const Qor_LBUserDetail& user) const;

    /// The board has come into view: it is built from the cache, as it stands, and kept from then on.
    void Show();
    /// It has left: it holds no rows until it is shown again.
    void Hide();
    /// From the cache again, as at the end of a period.
    void Build();
    /// Builds a board that waited for the caches once they are there.
    void Poll();
    /// A player came or changed: a player of the current period takes, or keeps, a place by score; any other leaves.
    void Take(const UserRecord& user);
    void Remove(const UserRecord& user);

private:
    bool Counts(const Qor_LBUserDetail& user) const;
    void Sort();
    void SetState(LiveState state);

    BoardPeriod period_;
    bool isLocal_;
    std::vector<UserRecord> rows_;
    LiveState state_ = LiveState::Loading;
    bool shown_ = false, built_ = false;
    int framesWaited_ = 0;
};

/// One board's list while it shows: it builds its rows when it comes into view, follows the players' changes while
/// it shows, builds again when the period gives way to the next, and holds no rows while it is hidden.
class Qor_PeriodLeaderboardView : public Component {
public:
    Qor_PeriodLeaderboardView(BoardPeriod period, bool isLocal);

    const bool IsLocal;
    Ref<kit::LiveList> list;
    /// The period's countdown.
    Ref<Text> TimerText;

    PeriodBoardRows& Rows() { return rows_; }
    /// The period has given way to the next.
    void ForceInitData();
    void TimerSet(const std::string& text);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    PeriodBoardRows rows_;
};

class Qor_DailyLeaderboardView : public Qor_PeriodLeaderboardView {
public:
    explicit Qor_DailyLeaderboardView(bool isLocal) : Qor_PeriodLeaderboardView(BoardPeriod::Daily, isLocal) {}
};

class Qor_WeeklyLeaderboardView : public Qor_PeriodLeaderboardView {
public:
    explicit Qor_WeeklyLeaderboardView(bool isLocal) : Qor_PeriodLeaderboardView(BoardPeriod::Weekly, isLocal) {}
};

}  // namespace dm
