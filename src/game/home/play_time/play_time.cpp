/*
 * Counts active play second by second and turns it into reached goals, and separately records how
 * long runs last. A touch refills the idle timer in Update; CountSecond adds a second while that
 * timer is above zero, then ReachGoals moves the step and raises the event for each goal. The
 * ladder's progress and claims live in memory, while the best goal and the run lengths are stored.
 */
#include "game/home/play_time/play_time.hpp"

#include "base/changes.hpp"
#include "base/date_time.hpp"
#include "base/format.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/translation.hpp"
#include "game/core/my_db.hpp"

namespace dm {
namespace {

// Its step only counts down the idle time, which nothing shows.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(Qor_PlayTimeRewardTimer));

using Timer = Qor_PlayTimeRewardTimer;

constexpr int mileStonGap = 6;
constexpr auto MinPlayTimeKey = "MinPlayTimeKey", MaxPlayTimeKey = "MaxPlayTimeKey";
constexpr auto LastPlayTimeInMinKey = "LastPlayTimeInMinKey", LastPlayTimeInSecKey = "LastPlayTimeInSecKey";

std::string RewardCollectedKey(int index) {
    return Format("PlayTimeReward_{0}", index);
}

}  // namespace

void Timer::SetUpTimer() {
    if (std::exchange(isRunningEvent, true)) return;
    // Time before this call counts too, from the last reset: first called 20 seconds after it, the
    // count starts at 20.
    playedSeconds_ = static_cast<int>(Time::Now()) - resetTime;
    ReachGoals();
    InvokeRepeating(1, 1, [this] { CountSecond(); });
}

void Timer::ResetEventData() {
    playedSeconds_ = userCurrentStep = 0;
    // SetUpTimer subtracts this, so play before the reset is not counted again.
    resetTime = static_cast<int>(Time::Now());
    claimedRewardFor.clear();
    OnTimerCompleted();
}

void Timer::OnLoginAndLogout() {
    isRunningEvent = false;
    CancelInvoke();
    ResetEventData();
}

void Timer::Update() {
    const bool touched = std::ranges::count(Input::Get().Touches(), TouchPhase::Began, &Touch::phase) > 0;
    // Clamped to exactly 0, which is the value CountSecond tests for.
    IdleTimer = touched ? IdleMaxTimeDuration : std::max(IdleTimer - Time::Delta(), 0.f);
}

void Timer::CountSecond() {
    if (IdleTimer == 0 || IsAllTargetReached()) return;
    ++playedSeconds_;
    ReachGoals();
    OnTimerTick();
}

void Timer::ReachGoals() {
    // A loop, since the catch-up in SetUpTimer can pass several goals at once: with goals at 5 and
    // 10 minutes and 660 seconds played, the step goes to 1 and then to 2.
    while (!IsAllTargetReached() && RemainingSeconds() <= 0) {
        const int minutes = Goal(++userCurrentStep).targetAmount;
        if (Qor_MyDB::GetIntData(Qor_DBKeys::onlineRewardHighestStreak) < minutes)
            Qor_MyDB::SETDATA(Qor_DBKeys::onlineRewardHighestStreak, minutes);
        OnTimerCompleted();
    }
}

int Timer::RemainingSeconds() const {
    return IsAllTargetReached() ? 0 : Goal(userCurrentStep + 1).targetAmount * 60 - playedSeconds_;
}

std::string Timer::GetStringForTimer() const {
    const TimeSpan left = TimeSpan::FromSeconds(RemainingSeconds());
    const auto [amount, unit] = left.TotalSeconds() < 60   ? std::pair(left.Seconds(), "seconds")
                                : left.TotalMinutes() < 60 ? std::pair(left.Minutes(), "minutes")
                                : left.TotalHours() < 24   ? std::pair(left.Hours(), "hours")
                                                           : std::pair(left.Days(), "days");
    return Format("{0}{1}", amount, Translate(unit));
}

float Timer::GetFillAmount() const {
    // Measured from the previous goal, not from zero: between goals at 5 and 10 minutes, 450
    // seconds played gives (450 - 300) / (600 - 300) = 0.5.
    const int from = userCurrentStep == 0 ? 0 : Goal(userCurrentStep).targetAmount * 60;
    return InverseLerp(from, playedSeconds_ + RemainingSeconds(), playedSeconds_);
}

int Timer::GetNextMileStoneForStep() const {
    // The next multiple of 6 above the step, capped at the last goal: on a ladder of 10, step 0
    // gives 6 and step 6 gives 10.
    return std::min((userCurrentStep / mileStonGap + 1) * mileStonGap, GetTotalSteps());
}

bool Timer::ClaimedReward(int number) {
    // The insert comes last, so a goal out of range or not yet reached is never marked; it yields
    // false for a goal already claimed.
    if (number < 1 || number > userCurrentStep || !claimedRewardFor.insert(number).second) return false;
    OnTimerCompleted();
    return true;
}

namespace Qor_StaticPlayTimeRewardsData {

int GetLastPlayTimeInSec() {
    return SPrefs::GetInt(LastPlayTimeInSecKey);
}
int GetLastPlayTimeInMin() {
    return SPrefs::GetInt(LastPlayTimeInMinKey);
}
void SetLastPlayTimeInSec(int timeInSec) {
    SPrefs::SetInt(LastPlayTimeInSecKey, timeInSec);
}
void SetLastPlayTimeInMin(int timeInMin) {
    SPrefs::SetInt(LastPlayTimeInMinKey, timeInMin);
}

void SetRewardCollected(int index) {
    // The key's presence is the mark; its value is not read.
    SPrefs::SetInt(RewardCollectedKey(index), 0);
}
bool IsRewardCollected(int index) {
    return SPrefs::HasKey(RewardCollectedKey(index));
}
void DeleteRewardCollectedRecord(int length) {
    for (int index = 0; index < length; ++index) SPrefs::DeleteKey(RewardCollectedKey(index));
}

}  // namespace Qor_StaticPlayTimeRewardsData

int Qor_GameTimeRecord::GetUserMinLevelPlayedTime() {
    return SPrefs::GetInt(MinPlayTimeKey);
}
int Qor_GameTimeRecord::GetUserMaxLevelPlayedTime() {
    return SPrefs::GetInt(MaxPlayTimeKey);
}

Routine Qor_GameTimeRecord::CountRun() {
    using namespace Qor_StaticPlayTimeRewardsData;
    // The stored length is still the previous run's here; the loop below overwrites it after a
    // second.
    if (const int last = GetLastPlayTimeInSec(); last > 0) {
        if (GetUserMinLevelPlayedTime() <= 0 || last < GetUserMinLevelPlayedTime())
            SPrefs::SetInt(MinPlayTimeKey, last);
        if (last > GetUserMaxLevelPlayedTime()) SPrefs::SetInt(MaxPlayTimeKey, last);
    }
    for (int TimeSinceStart = 1;; ++TimeSinceStart) {
        co_await RealSeconds(1);
        SetLastPlayTimeInSec(TimeSinceStart);
        if (TimeSinceStart % 60 == 0) SetLastPlayTimeInMin(TimeSinceStart / 60);
    }
}

}  // namespace dm
