/*
 * Keeps the player's run of the event and moves it through its states. No state is stored: it is
 * derived from which times of the run are set, so each transition sets a time or flag and saves.
 * The clock acts only when UpdateEventState is called, which is why starting a match and counting
 * a win call it first. A run goes from ready to ongoing, to a declared result and to finished,
 * though one whose match never starts goes straight to finished.
 */
#include "game/events/solo/paw_adventure/paw_adventure.hpp"

#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/data_manager.hpp"
#include "game/events/framework/starter.hpp"

namespace dm {
namespace {

using Race = Qor_PawAdventureEvent;
using enum FrozenQuestEventState;
using Qor_GameUtilities::Now;

constexpr auto Key = Qor_DBKeys::Qor_PawAdventureEvent;

std::array<int64_t*, 4> TimesOf(FrozenQuestPlayerPrefs& run) {
    return {&run.frozenQuestStartTime, &run.frozenQuestEventMatchStartTime, &run.eventResultDeclareTime,
        &run.eventFinishTime};
}

/// None for one that cannot be read or makes no sense.
std::optional<FrozenQuestPlayerPrefs> StoredRun(int target) {
    auto run = FromJson<FrozenQuestPlayerPrefs>(SPrefs::GetString(Key));
    if (!run || run->frozenQuestStartTime == 0) return std::nullopt;
    // One time out of range discards the whole run, and UpdateEventState then opens a new one if
    // the event is unlocked.
    const auto isATime = [](const int64_t* ticks) { return *ticks >= 0 && *ticks < DateTime::From(9999, 1, 1).ticks; };
    run->currentLevelStreak = std::clamp(run->currentLevelStreak, 0, target);
    return std::ranges::all_of(TimesOf(*run), isATime) ? run : std::nullopt;
}

}  // namespace

Race& Race::Get() {
    return *Qor_EventsStarterController::instance->GetOnlineEvent<Race>();
}

FrozenQuestEventState Race::State() const {
    if (!run_) return NONE;
    // The latest stage is tested first, because the times of earlier stages stay set.
    if (run_->isEventFinished) return EVENT_FINISHED;
    if (run_->eventResultDeclareTime != 0) return EVENT_RESULT_DECLARED;
    return run_->frozenQuestEventMatchStartTime != 0 ? EVENT_ONGOING : READY_TO_START_EVENT;
}

bool Race::IsEventUnlocked() const {
    return Qor_MyDB::ReachedLevel() >= frozenQuestData.UnlockedAt;
}
bool Race::IsEventUnlockedAndActive() const {
    return IsEventUnlocked() && TimeLeft() > TimeSpan();
}

TimeSpan Race::TimeLeft() const {
    if (!run_ || run_->isEventFinished) return {};
    // The match start is 0 until there is a match, so the later of the two is the one that counts.
    // With 1440 minutes, a run opened at 10:00 whose match starts at 15:00 ends at 15:00 the next
    // day.
    const DateTime start{std::max(run_->frozenQuestStartTime, run_->frozenQuestEventMatchStartTime)};
    return std::max(start.AddMinutes(frozenQuestData.eventTotalRunTimeInMinutes) - Now(), TimeSpan());
}

RewardDataType Race::GetEventReward() const {
    RewardDataType prize = frozenQuestData.GetReward();
    // The divisor is at least 1. With 8 players left, 10000 coins give 1250 each.
    prize.Amount /= GetTotalPlayersLeft(Target());
    return prize;
}

bool Race::CanPlayLevelProgressAnimation(bool canResetValue) {
    const bool pending = canPlayLevelProgressAnimation && run_ && Streak() > 0;
    if (canResetValue) canPlayLevelProgressAnimation = false;
    return pending;
}

void Race::InitializeBasicEvent() {
    run_ = StoredRun(Target());
    UpdateEventState();
}

void Race::UpdateEventState() {
    // Finishing stamps the current time, so the break starts now and the last step does not reopen
    // a run before it is over. A lapsed match is only declared lost, and waits in that state until
    // its result has been seen.
    if (State() == READY_TO_START_EVENT && !IsEventUnlockedAndActive()) OnEventFinished();
    if (State() == EVENT_ONGOING && !IsEventUnlockedAndActive()) Declare(false);
    if (IsNewRunDue()) OnFirstInitialize();
}

bool Race::IsNewRunDue() const {
    if (!IsEventUnlocked()) return false;
    return !run_ || (run_->isEventFinished &&
                        Now() >= DateTime{run_->eventFinishTime}.AddMinutes(frozenQuestData.eventBreakInMinutes));
}

void Race::OnFirstInitialize() {
    run_ = {.frozenQuestStartTime = Now().ticks};
    canPlayLevelProgressAnimation = false;
    SaveData();
}

bool Race::OnCheckForNewMatchMakingData() {
    UpdateEventState();
    if (State() != READY_TO_START_EVENT) return false;
    run_->frozenQuestEventMatchStartTime = Now().ticks;
    // Saved with the run, so the head counts of this match stay the same after a restart.
    run_->randomSeed = Qor_GameUtilities::GetRandomSeed();
    SaveData();
    Qor_EventsDataManager::instance->AddEvent(*this);
    return true;
}

void Race::AddWins(int wins) {
    // A win that comes after the time ran out must not count: this declares the match lost, and
    // the next line returns.
    UpdateEventState();
    if (State() != EVENT_ONGOING) return;
    run_->currentLevelStreak = std::clamp(Streak() + wins, 0, Target());
    canPlayLevelProgressAnimation = true;
    Streak() == Target() ? Declare(true) : SaveData();
}

void Race::OnLevelQuitOrLose() {
    if (State() == EVENT_ONGOING) Declare(false);
}

void Race::Declare(bool won) {
    run_->eventResultDeclareTime = Now().ticks;
    run_->eventResult = won;
    SaveData();
}

void Race::OnCheckForEventFinished() {
    // Pay before finishing: the win test holds only while the result is declared, so a second call
    // pays nothing.
    if (CanPlayEventWinAnimation()) Qor_MyDB::AddReward(RewardTypes::Coin, GetEventReward().Amount);
    if (State() == EVENT_RESULT_DECLARED) OnEventFinished();
    UpdateEventState();
}

void Race::OnEventFinished() {
    run_->isEventFinished = true;
    run_->eventFinishTime = Now().ticks;
    SaveData();
}

// Needs a run, as do Declare and OnEventFinished, which write to it before they save.
void Race::SaveData() const {
    Qor_MyDB::SETDATA(Key, ToJson(*run_));
}

void Race::AddEventMinutes(int minutes) {
    if (!run_) return;
    for (int64_t* ticks : TimesOf(*run_)) {
        // A 0 has to stay 0. Shifted, the unset match start of a ready run would turn it into an
        // ongoing one.
        if (*ticks != 0) *ticks += TimeSpan::FromMinutes(minutes).ticks;
    }
    SaveData();
    UpdateEventState();
}

void Race::ClearData() {
    Qor_MyDB::SETDATA(Key, "");
    InitializeBasicEvent();
}

}  // namespace dm
