#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/date_time.hpp"
#include "base/event.hpp"
#include "engine/scene/component.hpp"

namespace dm {

enum class BoardPeriod { Daily, Weekly };

/// The start of the day, or of the week beginning on Monday, that holds `now`.
DateTime PeriodStart(BoardPeriod period, DateTime now);
/// The start of the next period.
DateTime PeriodEnd(BoardPeriod period, DateTime now);
/// What the boards show of `remaining`: "05d 13h", "12h 30m", "04m 05s", "45 sec", or "Finished"; empty for exactly
/// one second, which shows what the second before did.
std::string PeriodCountdownText(TimeSpan remaining);

/// Counts the levels that the player has won in the current day or week in the device's store, from where the
/// player's cloud record takes them, and runs the countdown of that period that the boards show. The first counter of
/// a period runs; a later one removes itself.
class Qor_LeaderboardCounter : public Component {
public:
    explicit Qor_LeaderboardCounter(BoardPeriod period);

    const BoardPeriod period;
    /// The countdown as last shown.
    std::string TimerString;
    /// Ends the countdown at its next step.
    bool isStop = false;

    /// The stored start of the counted period; the current one, stored, when there is none or it cannot be read.
    int64_t CurrentDate();
    int CurrentScore() const;
    /// A won level.
    void IncreaseScore();

    /// A listener is told the countdown's text at once, and at each step; one added twice is told once.
    void AddTimer(Object& owner, std::function<void(const std::string&)> listener);
    void RemoveTimer(const Object& owner);
    /// Told when the counted period has given way to the next.
    void AddEndAction(Object& owner, std::function<void()> action);
    void RemoveEndAction(const Object& owner);
    void CallTimer(const std::string& text);
    void CallEndAction();

    /// The counter that runs the period's countdown.
    static Ref<Qor_LeaderboardCounter>& Instance(BoardPeriod period);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const char* DateKey() const;
    std::optional<int64_t> StoredDate() const;
    const char* ScoreKey() const;
    Routine Countdown();
    /// One step of it: the time to the next.
    float Step();

    Event<const std::string&> timer_;
    Event<> endActions_;
    /// The period that the countdown last showed.
    int64_t shownPeriod_ = 0;
};

class Qor_DailyLeaderboardHandler : public Qor_LeaderboardCounter {
public:
    Qor_DailyLeaderboardHandler() : Qor_LeaderboardCounter(BoardPeriod::Daily) {}
};

class Qor_WeeklyLeaderboardHandler : public Qor_LeaderboardCounter {
public:
    Qor_WeeklyLeaderboardHandler() : Qor_LeaderboardCounter(BoardPeriod::Weekly) {}
};

}  // namespace dm
