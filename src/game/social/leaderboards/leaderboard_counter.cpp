/*
 * Counts won levels for a day or a week in the prefs and runs that period's countdown. A win
 * compares the stored period start with the present one and adds to the score or starts it again,
 * so nothing has to reset it when the period turns. Separately, Countdown repeats Step, which
 * tells the listeners the time left and, when the period start has changed, that the period is
 * over. Instance holds one counter for each period: Awake claims the place, OnEnable and Start act
 * only for its holder, and OnDestroy frees it.
 */
#include "game/social/leaderboards/leaderboard_counter.hpp"

#include "base/log.hpp"
#include "base/parse.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/translation.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/prefs.hpp"
#include "game/core/week.hpp"
#include "game/events/framework/timers/base_timer.hpp"

namespace dm {

DateTime PeriodStart(BoardPeriod period, DateTime now) {
    return period == BoardPeriod::Daily ? now.Date() : Qor_DateTimeExtensions::StartOfWeek(now);
}

DateTime PeriodEnd(BoardPeriod period, DateTime now) {
    // At 15:20 the daily end is the coming midnight; on a Wednesday the weekly end is the start of
    // the next Monday, seven days after the last.
    return PeriodStart(period, now).AddDays(period == BoardPeriod::Daily ? 1 : 7);
}

std::string PeriodCountdownText(TimeSpan remaining) {
    if (remaining.Days() > 0 || remaining.Hours() > 0 || remaining.Minutes() > 0)
        return TimerText(remaining, TimerTextStringType::DIGITAL_TEXT_FORMAT);
    // Days, hours and minutes are all zero here, so 45 seconds left give "45 sec". At 1 the text
    // is empty, and Step keeps the one before it.
    if (remaining.Seconds() > 1) return Translate("{0:00} sec", remaining.Seconds());
    if (remaining.Seconds() <= 0) return Translate("Finished");
    return {};
}

Qor_LeaderboardCounter::Qor_LeaderboardCounter(BoardPeriod kind) : period(kind) {}

Ref<Qor_LeaderboardCounter>& Qor_LeaderboardCounter::Instance(BoardPeriod period) {
    static Ref<Qor_LeaderboardCounter> daily, weekly;
    return period == BoardPeriod::Daily ? daily : weekly;
}

const char* Qor_LeaderboardCounter::DateKey() const {
    return period == BoardPeriod::Daily ? Qor_DBKeys::DailyLeaderBoardDate : Qor_DBKeys::WeeklyLeaderBoardDate;
}

const char* Qor_LeaderboardCounter::ScoreKey() const {
    return period == BoardPeriod::Daily ? Qor_DBKeys::DailyLeaderBoardScore : Qor_DBKeys::WeeklyLeaderBoardScore;
}

std::optional<int64_t> Qor_LeaderboardCounter::StoredDate() const {
    if (!SPrefs::HasKey(DateKey())) return {};
    const std::optional<int64_t> stored = ParseLong(SPrefs::GetString(DateKey()));
    if (!stored)
        LogError("The stored start of the leaderboard's period cannot be read: {}", SPrefs::GetString(DateKey()));
    return stored;
}

int64_t Qor_LeaderboardCounter::CurrentDate() {
    // A readable date is returned even if its period has passed, so the caller must compare it
    // with PeriodStart before using the score as a current one.
    if (const std::optional<int64_t> stored = StoredDate()) return *stored;
    const int64_t start = PeriodStart(period, Qor_GameUtilities::Now()).ticks;
    SPrefs::SetString(DateKey(), std::to_string(start));
    return start;
}

int Qor_LeaderboardCounter::CurrentScore() const {
    return SPrefs::GetInt(ScoreKey());
}

void Qor_LeaderboardCounter::IncreaseScore() {
    const int64_t start = PeriodStart(period, Qor_GameUtilities::Now()).ticks;
    // A count whose period cannot be read belongs to none: it starts again.
    if (StoredDate() == start) {
        SPrefs::SetInt(ScoreKey(), CurrentScore() + 1);
        return;
    }
    SPrefs::SetInt(ScoreKey(), 1);
    SPrefs::SetString(DateKey(), std::to_string(start));
}

void Qor_LeaderboardCounter::AddTimer(Object& owner, std::function<void(const std::string&)> listener) {
    timer_.RemoveAll(owner);
    // Called before the move below, which leaves the function unusable. Before the first step the
    // text is still empty.
    listener(TimerString);
    timer_.Add(owner, std::move(listener));
}

void Qor_LeaderboardCounter::RemoveTimer(const Object& owner) {
    timer_.RemoveAll(owner);
}

void Qor_LeaderboardCounter::AddEndAction(Object& owner, std::function<void()> action) {
    endActions_.RemoveAll(owner);
    endActions_.Add(owner, std::move(action));
}

void Qor_LeaderboardCounter::RemoveEndAction(const Object& owner) {
    endActions_.RemoveAll(owner);
}

void Qor_LeaderboardCounter::CallTimer(const std::string& text) {
    timer_(text);
}

void Qor_LeaderboardCounter::CallEndAction() {
    endActions_();
}

void Qor_LeaderboardCounter::Awake() {
    Ref<Qor_LeaderboardCounter>& instance = Instance(period);
    // The place is taken by another counter, so this one goes. The checks in OnEnable and Start
    // keep it from counting wins or running a countdown in the meantime.
    if (instance && instance.Get() != this) return GetNode().Destroy();
    instance = *this;
}

void Qor_LeaderboardCounter::OnEnable() {
    if (Instance(period).Get() == this)
        Qor_GameDelegates::onLevelWin.Add(*this, &Qor_LeaderboardCounter::IncreaseScore);
}

void Qor_LeaderboardCounter::OnDisable() {
    Qor_GameDelegates::onLevelWin.RemoveAll(*this);
}

void Qor_LeaderboardCounter::Start() {
    if (Instance(period).Get() != this) return;
    // Without this the first step would compare the start with 0 and report an end that never
    // came.
    shownPeriod_ = PeriodStart(period, Qor_GameUtilities::Now()).ticks;
    StartRoutine(Countdown());
}

void Qor_LeaderboardCounter::OnDestroy() {
    if (Instance(period).Get() == this) Instance(period) = nullptr;
}

Routine Qor_LeaderboardCounter::Countdown() {
    while (true) {
        co_await RealSeconds(Step());
        // Read after the wait, so a stop takes effect when the current wait of 1 or 60 seconds is
        // over, and no further step runs.
        if (isStop) co_return;
    }
}

// The end is taken from the period that holds the present, so a countdown that has passed it, however late the step
// comes, finds a new period start rather than a time left: that is when the period is over.
float Qor_LeaderboardCounter::Step() {
    const DateTime now = Qor_GameUtilities::Now();
    // Start and time left come from the same `now`, so they belong to one period even if midnight
    // passes during the step.
    const int64_t start = PeriodStart(period, now).ticks;
    const TimeSpan remaining = PeriodEnd(period, now) - now;
    // The exchange stores the new start as it compares, so the change of a period is reported
    // once.
    const bool ended = std::exchange(shownPeriod_, start) != start;
    const std::string text = ended ? Translate("Finished") : PeriodCountdownText(remaining);
    if (!text.empty()) TimerString = text;
    if (ended) CallEndAction();
    CallTimer(TimerString);
    // With a day or more left the text changes by the hour, as in "05d 13h", so a step each minute
    // is enough.
    return remaining >= TimeSpan::FromDays(1) ? 60.f : 1.f;
}

}  // namespace dm
