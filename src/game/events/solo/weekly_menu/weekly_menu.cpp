/*
 * Keeps each weekday's task as a stored JSON record and works out the rest from that record and
 * the clock. GetCurrentActiveEvent picks the day that is running and gives it a fresh record if
 * the stored one bears another date. During a level the counters add to shared tallies, and a win
 * turns the tally that the day asks for into progress. Progress stops once the day's run time is
 * over or its reward is taken.
 */
#include "game/events/solo/weekly_menu/weekly_menu.hpp"

#include "engine/assets/data.hpp"
#include "engine/scene/time.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/level_play_info.hpp"
#include "game/events/framework/starter.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"

namespace dm {
namespace {

using Day = Qor_BaseWeeklyMenu;
using Level = Qor_LevelPlayInfoData;
using Record = Qor_WeeklyMenuPlayerDataPrefs;
using Qor_GameUtilities::Now;

constexpr int UnlockLevel = 5;
constexpr double ComboSeconds = 3;

}  // namespace

Ref<Day> Day::GetCurrentActiveEvent() {
    Ref<Day> active;
    for (const auto& day : Qor_EventsStarterController::instance->GetNode().GetAllInChildren<Day>()) {
        // A reached target left unclaimed on its own day is gone once the day is over: marked taken, never paid.
        if (Now().Weekday() != day->weeklyEventData.startAtTheDay) day->CollectEventRewards();
        // The first running day is taken, but the loop goes on, so that the days after it are
        // still checked for a reward to forfeit.
        if (active || !day->IsEventRunning()) continue;
        day->InitializeBasicEvent();
        active = day;
    }
    return active;
}

WeeklyEventState Day::State() const {
    using enum WeeklyEventState;
    if (Qor_MyDB::ReachedLevel() < UnlockLevel || Now().Weekday() != weeklyEventData.startAtTheDay) return NOT_ACTIVE;
    return TimeLeft() >= TimeSpan() ? ACTIVE_PROGRESS_COLLECTION_PERIOD : ACTIVE_REWARD_COLLECTION_PERIOD;
}

TimeSpan Day::TimeLeft() const {
    // With a run time of 1200 minutes, 18:30 leaves 1:30, and 21:00 leaves -1:00, which State
    // reads as the claiming period. Exactly zero still counts as time for progress.
    return TimeSpan::FromMinutes(weeklyEventData.eventRunTimeInMinutes) - Now().TimeOfDay();
}

std::string Day::Prefs_Key() const {
    return "WeeklyEvent" + NameOf(GetMyName()) + "Data";
}

Record Day::PlayerData() const {
    return FromJson<Record>(SPrefs::GetString(Prefs_Key())).value_or(Record());
}

void Day::Change(const std::function<void(Record&)>& change) {
    Record record = PlayerData();
    change(record);
    SPrefs::SetString(Prefs_Key(), ToJson(record));
}

void Day::InitializeBasicEvent() {
    if (!IsEventRunning()) return;
    const auto last = DateTime::Parse(PlayerData().lastEventParticipatedDay);
    // The date decides, not the weekday: a second call today leaves progress alone, while the same
    // weekday a week later starts afresh.
    if (last && last->Date() == Now().Date()) return;

    Change([this](Record& record) {
        // Listed in the order of the fields. The claim flag is left out and so falls back to
        // false, which opens the new day's reward.
        record = {static_cast<int>(GetMyName()), record.participationCount + 1, 0, Now().ToString()};
    });
    LastAddedProgress = 0;
    IsNewEventStarted = true;
}

bool Day::CanCollectRewards() const {
    const Record record = PlayerData();
    return !record.isEventRewardCollected && record.currentEventProgress >= weeklyEventData.targetCount;
}

void Day::CollectEventRewards() {
    if (CanCollectRewards()) Change([](Record& record) { record.isEventRewardCollected = true; });
}

bool Day::CanCollectProgress() {
    return State() == WeeklyEventState::ACTIVE_PROGRESS_COLLECTION_PERIOD && !PlayerData().isEventRewardCollected;
}

std::optional<EventStateData> Day::GetEventStateData(int addedProgress) {
    if (!CanCollectProgress()) return {};
    return EventStateData{weeklyEventData.targetDisplayName, PlayerData().currentEventProgress, addedProgress,
        weeklyEventData.targetCount, weeklyEventData.targetDisplayImage};
}

int Day::FetchEventProgress() {
    using enum Qor_EventsNames;
    if (!CanCollectProgress()) return 0;
    switch (GetMyName()) {
        case Qor_RocketFireMonday: return Level::ShuffleUse;
        case Qor_BlastingBombWednesday: return Level::TimeFrizzerUse;
        case Qor_MovesThursday: return Level::ExtraTimeAddUse;
        case Qor_RainbowFriday: return Level::HammerUSe;
        case Qor_ExtraComboSunday: return Level::ComboCollect;
        // The other days count the level itself as one, whatever was used in it.
        default: return 1;
    }
}

void Day::OnLevelWin() {
    // Kept for the home scene to animate. Outside the progress period the fetch gives 0, so a late
    // win adds nothing.
    LastAddedProgress = FetchEventProgress();
    Change([this](Record& record) { record.currentEventProgress += LastAddedProgress; });
}

void Day::OnLevelLose() {
    // Tuesday asks for wins in a row, so a loss or a quit drops the count to 0, unless the reward
    // is taken or the time is up.
    if (GetMyName() == Qor_EventsNames::Qor_StreakTuesday && CanCollectProgress())
        Change([](Record& record) { record.currentEventProgress = 0; });
}

void Day::AddCheatProgress(int progress) {
    Change([=](Record& record) { record.currentEventProgress = std::max(0, record.currentEventProgress + progress); });
}

void Day::ResetEvent() {
    LastAddedProgress = 0;
    Change([](Record& record) {
        record.currentEventProgress = 0;
        record.isEventRewardCollected = false;
    });
}

void WeeklyMenuCounters::Awake() {
    Qor_GameDelegates::onPlayareaDifferenceFound.Add(*this, &WeeklyMenuCounters::OnFind);
    Qor_InGameEventsHandler::goalReached.Add(*this, [](Qor_InGameEventGoal goal) {
        Level::ShuffleUse += goal == Qor_InGameEventGoal::Hint;
        Level::TimeFrizzerUse += goal == Qor_InGameEventGoal::TimeFreeze;
        Level::HammerUSe += goal == Qor_InGameEventGoal::MagicWand;
    });
}

void WeeklyMenuCounters::OnFind() {
    // Finds at 0, 2 and 4 seconds make two combos: the first has nothing before it, and each later
    // one is measured from the find just before.
    if (lastFind_ && Time::RealNow() - *lastFind_ <= ComboSeconds) ++Level::ComboCollect;
    lastFind_ = Time::RealNow();
}

const std::vector<Qor_WeeklyMenuData>& WeeklyMenuDays() {
    // Loaded at the first call and kept, so the returned reference stays valid.
    static const auto days = LoadData<std::vector<Qor_WeeklyMenuData>>("events/weekly_menu");
    return days;
}

}  // namespace dm
