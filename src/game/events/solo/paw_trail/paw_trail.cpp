/*
 * Keeps the trail's progress in stored values: steps completed, amount collected in the current
 * step, amount still pending, and the end date. Differences found are counted during a level, a
 * win adds them to the pending amount, and ApplyPour moves that into the steps one at a time. The
 * state is worked out from these values at each call, so storing a new one changes it at once.
 */
#include "game/events/solo/paw_trail/paw_trail.hpp"

#include "game/backend/analytics/global_analytics.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/schedule/schedule.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"

namespace dm {
namespace {

using namespace Qor_DBKeys;
using Analytics = Qor_GlobalAnalyticsDataSetter;
using Feast = Qor_PawTrailFeastEvent;
using Qor_GameUtilities::Now;
using Qor_InGameEventsHandler::boosterHarvest;

/// An end further off than this was stored under a wrong clock.
constexpr TimeSpan LongestRun = TimeSpan::FromDays(10);
// Upper bound on the pending amount as it is read back from storage.
constexpr int MostPending = 1'000'000;

bool IsUnlocked() {
    return Qor_MyDB::ReachedLevel() >= Globalvariables::BoosterHarvestUnlockLevel;
}

}  // namespace

// The counter is reset as a level starts, so finds from a level that was not won are not carried
// into the next.
void Feast::Awake() {
    Qor_GameDelegates::onLevelStart.Add(*this, [] { boosterHarvest = 0; });
    Qor_GameDelegates::onPlayareaDifferenceFound.Add(*this, [] { ++boosterHarvest; });
}

TimeSpan Feast::TimeLeft() const {
    return SPrefs::GetDate(BoosterHarvestLastDate).value_or(DateTime()) - Now();
}

Feast::BoosterHarvestEventState Feast::State() const {
    using enum BoosterHarvestEventState;
    // An end too far off counts as not active as well, which lets InitializeBasicEvent start a new
    // run with a proper date.
    if (!IsUnlocked() || TimeLeft() <= TimeSpan() || TimeLeft() >= LongestRun) return NOT_ACTIVE;
    return GetCurrentStep() < GetLastStep() ? ACTIVE : COMPLETED;
}

// Clamped, so the result can index the steps: with 5 of them, a stored 9 gives 4. There must be at
// least one step.
int Feast::GetCurrentStep() const {
    return std::clamp(Qor_MyDB::GetIntData(BoosterHarvestCompletedCount), 0, GetLastStep());
}

int Feast::CurrentCollectedAmount() const {
    return std::clamp(Qor_MyDB::GetIntData(BoosterHarvestCurrnetCollected), 0, CurrentStep().targetCount);
}

int Feast::LastAddedProgress() const {
    return std::clamp(Qor_MyDB::GetIntData(BoosterHarvestNeedToAdd), 0, MostPending);
}

void Feast::SetAddAmount(int amount) {
    Qor_MyDB::SETDATA(BoosterHarvestNeedToAdd, amount);
}

void Feast::InitializeBasicEvent() {
    if (IsUnlocked() && State() == BoosterHarvestEventState::NOT_ACTIVE) StartNewBoosterEvent();
}

void Feast::StartNewBoosterEvent() {
    Qor_MyDB::SETDATA(BoosterHarvestCompletedCount, 0);
    Qor_MyDB::SETDATA(BoosterHarvestCurrnetCollected, 0);
    // The run ends as Monday begins. On a Wednesday, with four days to Sunday, five are added to
    // today's date.
    SPrefs::SetDate(BoosterHarvestLastDate, Now().Date().AddDays(DaysFromTo(Now().Weekday(), DayOfWeek::Sunday) + 1));
    Analytics::CE_Start(AllEvent::BoosterHarvest);
    Analytics::CE_TaskStarted(AllEvent::BoosterHarvest);
}

void Feast::CollectEventRewards() {
    Qor_MyDB::SETDATA(BoosterHarvestCompletedCount, GetLastStep());
}

// With 30 collected, 50 pending and a target of 60, this gives from 30 to 60, filled. An exact fit
// fills the step too.
Feast::Pour Feast::NextPour() const {
    const int have = CurrentCollectedAmount(), sum = have + LastAddedProgress(), target = CurrentStep().targetCount;
    return {have, std::min(sum, target), sum >= target};
}

void Feast::ApplyPour() {
    if (!IsEventRunning()) return;
    const Pour pour = NextPour();
    // Only what fits is taken: in that example 50 - 30 leaves 20 pending. This is stored before
    // GotoNextStep, which may clear it.
    SetAddAmount(LastAddedProgress() - (pour.to - pour.from));
    Qor_MyDB::SETDATA(BoosterHarvestCurrnetCollected, pour.filled ? 0 : pour.to);
    if (pour.filled) GotoNextStep();
}

void Feast::GotoNextStep() {
    // Refers into the constant list of steps, so it still means the finished step after the count
    // goes up.
    const CollectionStepInfo& done = CurrentStep();
    Qor_MyDB::SETDATA(BoosterHarvestCompletedCount, GetCurrentStep() + 1);
    Analytics::CE_TaskCompleted(AllEvent::BoosterHarvest, done.reward);
    // What is left over counts only towards more of the same.
    if (!IsEventRunning() || CurrentStep().targetType != done.targetType) SetAddAmount(0);
    // With 5 steps, filling the fourth brings the count to 4, the last step, so the event stops
    // running and the grand prize is paid below.
    if (IsEventRunning()) return Analytics::CE_TaskStarted(AllEvent::BoosterHarvest);

    Qor_MyDB::AddReward(RewardTypes::Coin, GrandPrize());
    Analytics::CE_Complete(AllEvent::BoosterHarvest);
}

// The level must be past the one that unlocks the event: if that is 12, a reached level of 12
// yields 0 and 13 yields the count.
int Feast::FetchEventProgress() {
    return IsEventRunning() && Qor_MyDB::ReachedLevel() > Globalvariables::BoosterHarvestUnlockLevel ? boosterHarvest
                                                                                                     : 0;
}

std::optional<EventStateData> Feast::GetEventStateData(int addedProgress) {
    const CollectionStepInfo& step = CurrentStep();
    return EventStateData{NameOf(step.targetType), CurrentCollectedAmount(), addedProgress, step.targetCount,
        Qor_SpriteCollection::GetTargetSpirteForCollection(step.targetType)};
}

}  // namespace dm
