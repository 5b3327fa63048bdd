/*
 * Turns differences found in won levels into progress along a row of chests, kept in one JSON
 * record. Finds gather in a shared pending counter, which OnLevelWin moves into the record. The
 * number of opened chests is never stored as such: it is worked out from the claimed reward keys,
 * and the progress towards the next chest is worked out from that. InitializeBasicEvent loads the
 * record and may join the week, so it has to run before the methods that write to the record.
 */
#include "game/events/solo/basket_rush/basket_rush_event.hpp"

#include "base/parse.hpp"
#include "engine/scene/scenes.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"

namespace dm {
namespace {

using BasketRush = Qor_BasketRushEvent;
using enum SantaFortuneEventState;
using Qor_GameUtilities::Now;

constexpr auto ShownChestKey = "ZozadIvazariCurrentLevelProgress";
/// Far beyond all the chests, and far below where a sum would overflow.
constexpr int MostBaskets = 1'000'000;

// Hands out the shared counter itself, so the callers add to it and reset it in place.
int& PendingBaskets() {
    return Qor_InGameEventsHandler::santaFortune;
}

// May be null, so each caller tests it first.
Ref<Qor_WeekMonthlyEventTimer> WeekTimer() {
    return Qor_TimerInstanceContainer::GetTimerInstance(BasketRush::ScheduleKey);
}

}  // namespace

void BasketRush::Awake() {
    instance = this;
    // Finds are counted whether or not the event is running; FetchEventProgress and OnLevelWin
    // decide if they matter.
    Qor_GameDelegates::onPlayareaDifferenceFound.Add(*this, [] { ++PendingBaskets(); });
    // A level that is left or begun again reports no loss.
    Scenes::Get().sceneLoaded.Add(*this, [] { PendingBaskets() = 0; });
}

void BasketRush::InitializeBasicEvent() {
    LoadData();
    const auto weekTimer = WeekTimer();
    // The IsEventAlreadyEnded case lets a new week replace a participation from an earlier window
    // whose own minutes have not yet run out.
    if (weekTimer && weekTimer->IsEventActiveAndUnlocked() && Qor_MyDB::ReachedLevel() >= UnlockLevel &&
        (State() == NOT_ACTIVE || IsEventAlreadyEnded()))
        Join(*weekTimer);
    // Raised on every call, even when nobody joined.
    onSantaFortuneEventStateChanged();
}

void BasketRush::LoadData() {
    const std::string text = Qor_MyDB::GetStringData(Qor_BasketRushData::Prefs_Key);
    record_ = FromJson<Qor_BasketRushEventPlayerData>(text);
    // A stored total outside the range is pulled back, which leaves room for later additions and
    // keeps the total from starting negative.
    if (record_) record_->currentEventProgress = std::clamp(record_->currentEventProgress, 0, MostBaskets);
    // Empty text only means that nothing was stored yet. Text that cannot be read leaves no
    // record, so the player counts as not having joined.
    if (!record_ && !text.empty()) LogWarning("The stored {} cannot be read", Qor_BasketRushData::Prefs_Key);
}

void BasketRush::Join(const Qor_WeekMonthlyEventTimer& weekTimer) {
    if (!record_) record_.emplace();
    record_->OnTakeParticipation(Now());
    LastAddedProgress = 0;
    SavePrefs();
    // Stored apart from the record, because IsEventAlreadyEnded must know the window's end without
    // a timer.
    SPrefs::SetString(EndDateKey, std::to_string(weekTimer.GetEventEndDateTime().ticks));
}

// Needs a record. Every change to it has to end here, or it is lost with the session.
void BasketRush::SavePrefs() const {
    Qor_MyDB::SETDATA(Qor_BasketRushData::Prefs_Key, ToJson(*record_));
    // Capped at the last index: with 5 chests all open, 4 is stored rather than 5.
    SPrefs::SetInt(ShownChestKey, std::min(OpenedChests(), ChestCount() - 1));
}

bool BasketRush::IsEventAlreadyEnded() {
    // A missing or unreadable date becomes 0, which lies before now and so counts as ended.
    const DateTime end{ParseLong(SPrefs::GetString(EndDateKey)).value_or(0)};
    // The day before the end is tested, so an end on the first moment of the next week still
    // belongs to the week it closes.
    return end < Now() || end > Now().AddDays(7) || !EventStore::CheckIsCurrentWeek(end.AddDays(-1));
}

// During a level there is no schedule to ask, only what it stored.
bool BasketRush::IsWindowOpen() {
    const auto weekTimer = WeekTimer();
    return weekTimer ? weekTimer->IsEventActiveAndUnlocked() : EventStore::IsEventUnlockedAndActive(ScheduleKey);
}

// Both limits are inclusive and run from the moment of joining. With 60 minutes of collecting and
// 30 of rewards, joining at 12:00 gives collecting up to 13:00, rewards up to 13:30, then
// NOT_ACTIVE.
SantaFortuneEventState BasketRush::State() const {
    if (!record_ || Now() > GetEventEndDateTime()) return NOT_ACTIVE;
    const bool collecting = Now() <= GetEventStartDateTime().AddMinutes(santaFortuneData.eventDurationInMinutes);
    return collecting ? ACTIVE_PROGRESS_COLLECTION_PERIOD : ACTIVE_REWARD_COLLECTION_PERIOD;
}

DateTime BasketRush::GetEventStartDateTime() const {
    return record_ ? record_->GetParticipationTime() : DateTime();
}

DateTime BasketRush::GetEventEndDateTime() const {
    const int minutes =
        santaFortuneData.eventDurationInMinutes + santaFortuneData.eventRewardCollectionDurationInMinutes;
    return record_ ? GetEventStartDateTime().AddMinutes(minutes) : DateTime();
}

bool BasketRush::IsEventRunning() {
    return IsWindowOpen() && State() != NOT_ACTIVE;
}

bool BasketRush::CanCollectProgress() {
    return IsWindowOpen() && State() == ACTIVE_PROGRESS_COLLECTION_PERIOD;
}

// Counts from the first chest and stops at the first one without a key: keys for chests 0 and 2
// give 1. A key stored twice still counts once.
int BasketRush::OpenedChests() const {
    int chest = 0;
    while (
        record_ && chest < ChestCount() &&
        std::ranges::count(record_->eventRewardCollectionKeys, Qor_BasketRushData::GetSantaFortuneRewardKeyFor(chest)))
        ++chest;
    return chest;
}

// The stored total never drops when a chest opens, so the targets of the opened chests are taken
// off here. With targets 10 and 20 both opened, a total of 35 leaves 5.
int BasketRush::GetActualCountableProgress() const {
    int progress = record_ ? record_->currentEventProgress : 0;
    for (int chest = OpenedChests(); chest-- > 0;)
        progress -= santaFortuneData.santaFortuneTargetDatas[chest].targetCount;
    return progress;
}

Qor_BasketRushUISetData BasketRush::GetSantasFortuneUISetData() const {
    const int opened = OpenedChests();
    // Once all chests are open the index equals the count, so the chest shown stays the last one
    // while the index goes one past it.
    return {santaFortuneData.santaFortuneTargetDatas[std::min(opened, ChestCount() - 1)], opened,
        GetActualCountableProgress()};
}

// Does not ask for State, so a chest earned in time can still be opened after the collecting ends.
// Without a record the progress is 0, short of any positive target.
bool BasketRush::CanCollectAnyAvalibleReward() const {
    return IsWindowOpen() && CanProgress() &&
           GetActualCountableProgress() >= GetSantasFortuneUISetData().chest.targetCount;
}

void BasketRush::CollectEventRewards() {
    if (!CanCollectAnyAvalibleReward()) return;
    // Before the push OpenedChests is the index of the first closed chest; after it, CanProgress
    // already counts this one, so the next line can tell whether it was the last.
    record_->eventRewardCollectionKeys.push_back(Qor_BasketRushData::GetSantaFortuneRewardKeyFor(OpenedChests()));
    if (!CanProgress()) record_->OnEventComplete(Now());
    SavePrefs();
    onSantaFortuneEventRewardsClaimed();
}

// Only reads the counter. OnLevelWin empties it, so asking after that gives 0.
int BasketRush::FetchEventProgress() {
    return CanCollectProgress() && CanProgress() ? PendingBaskets() : 0;
}

void BasketRush::OnLevelWin() {
    if (!CanCollectProgress() || !CanProgress()) return;
    // Reset first because AddProgressOnly adds to it; afterwards it holds this win's baskets
    // alone.
    LastAddedProgress = 0;
    AddProgressOnly(std::exchange(PendingBaskets(), 0));
}

std::optional<EventStateData> BasketRush::GetEventStateData(int addedProgress) {
    if (!CanCollectProgress() || !CanProgress()) return {};
    const Qor_BasketRushTargetData& chest = GetSantasFortuneUISetData().chest;
    return EventStateData{.eventRewardDisplayName = NameOf(chest.eventGoalTarget),
        .currentProgress = record_->currentEventProgress,
        .addedProgress = addedProgress,
        .target = chest.targetCount,
        .targetDisplayImage = "noto/basket"};
}

void BasketRush::OnParticipationPopUpShowed() {
    record_->isEventNewParticipated = false;
    SavePrefs();
}

std::optional<Qor_BasketRushEventEndData> BasketRush::GetSantasFortuneEventEndData() const {
    if (!record_ || record_->isEventEndInitialized || !CanProgress()) return {};
    // Either the collecting minutes running out or the joined window closing is enough to report
    // the end.
    if (State() == ACTIVE_PROGRESS_COLLECTION_PERIOD && !IsEventAlreadyEnded()) return {};
    return Qor_BasketRushEventEndData{OpenedChests(), ChestCount()};
}

void BasketRush::OnEventEndInitialized() {
    record_->isEventEndInitialized = true;
    SavePrefs();
}

// Checks neither window nor state and needs a record. Calls in a row add up in LastAddedProgress.
void BasketRush::AddProgressOnly(int baskets) {
    record_->currentEventProgress += baskets;
    LastAddedProgress += baskets;
    SavePrefs();
}

// Total and keys must go together: a total of 0 with a chest of target 10 still open would count
// as -10.
void BasketRush::ClearProgress() {
    record_->currentEventProgress = 0;
    record_->eventRewardCollectionKeys.clear();
    SavePrefs();
    onSantaFortuneEventRewardsClaimed();
}

}  // namespace dm
