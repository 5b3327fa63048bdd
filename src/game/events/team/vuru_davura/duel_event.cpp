/*
 * Turns the JSON match record on the current user into live state and writes it back.
 * `InitializeBasicEvent` and `OnPlayerDataParseComplete` fill the copy in memory, then derive the
 * match state and timer from its start tick, and after that the bot. The bot step reads the state
 * that the timer step sets, so the two run in that order. `SaveData` puts a changed copy back on
 * the user and hands the user to the user manager. `WasMatchOnGoing` reads the user's string and
 * not the copy, so a change counts there after a save.
 */
#include "game/events/team/vuru_davura/duel_event.hpp"

#include "base/random.hpp"
#include "base/strings.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/events/framework/data_manager.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/team/vuru_davura/duel.hpp"
#include "game/events/team/vuru_davura/duel_popup.hpp"
#include "game/events/team/vuru_davura/result_popup.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {
namespace {

using Battle = Qor_MeowBattleEvent;
using enum ZivevozorEdoruEventMatchState;
using Qor_GameUtilities::Now;

constexpr auto Key = Qor_MeowBattleController::EventKey;

bool Runs() {
    return EventStore::IsEventUnlockedAndActive(Key);
}

/// The record in the player's cloud record, which any device of the player may have written.
std::optional<Qor_MeowBattleClasses> CloudRecord(const Qor_LBUserDetail& user) {
    if (user.ZivevozorEdoruPrefsDataString.empty()) return std::nullopt;
    return Qor_MeowBattleStaticClass::GetZivevozorEdoruPrefs_FromJson(user.ZivevozorEdoruPrefsDataString);
}

}  // namespace

// An empty list gives bot type 0, as there is nothing to pick from.
int ZivevozorEdoruScoreBotTypeMap::GetBotType() const {
    return botTypesToReturn.empty() ? 0 : static_cast<int>(Random().Pick(botTypesToReturn));
}

// Maps are tried in list order, so where ranges overlap the earlier one wins. Both bounds are
// exclusive: with ranges 0 to 10 and 10 to 20, a score of 10 fits neither and falls through to the
// base criteria.
int ZivevozorEdoruBotSelectorCriteria::SelectBot(float score) {
    for (const auto& map : zivevozorEdoruScoreBotTypeMaps) {
        if (map.IsInRange(score)) return map.GetBotType();
    }
    return BaseBotSelectorCriteria::SelectBot(score);
}

std::string Qor_MeowBattleStaticClass::ConvertToJson(const Qor_MeowBattleClasses& record) {
    return ToJson(record);
}

std::optional<Qor_MeowBattleClasses> Qor_MeowBattleStaticClass::GetZivevozorEdoruPrefs_FromJson(std::string_view json) {
    auto record = FromJson<Qor_MeowBattleClasses>(json);
    // One tick value off the calendar voids the whole record, so callers can build a `DateTime`
    // from either date and subtract without overflow.
    if (record && !(IsCalendarTicks(record->EventStartDate) && IsCalendarTicks(record->MatchStartDate))) return {};
    return record;
}

int Qor_MeowBattleStaticClass::GetTotalScore(std::string_view data, int64_t myEventStartDate) {
    if (data.empty()) return 0;
    const auto record = GetZivevozorEdoruPrefs_FromJson(data);
    return record && Qor_GameUtilities::IsEqual(DateTime{record->EventStartDate}, DateTime{myEventStartDate})
               ? record->TotalScore
               : 0;
}

Ref<Battle> Battle::Get() {
    const auto starter = Qor_EventsStarterController::instance;
    return starter ? starter->GetOnlineEvent<Battle>() : Ref<Battle>();
}

void Battle::InitializeBasicEvent() {
    const UserRecord user = Qor_CurrentUser::User();
    // An empty string on the user calls for a new record even when a copy is in memory. Otherwise
    // a copy in memory is kept as it is; without one the string is read, and a record with another
    // interval's start is replaced.
    bool needsNew = user->ZivevozorEdoruPrefsDataString.empty();
    if (!zivevozorEdoruPrefsPlayerPrefs && !needsNew) {
        // A record that cannot be read counts as none: the next one replaces it.
        zivevozorEdoruPrefsPlayerPrefs = CloudRecord(*user);
        needsNew =
            !zivevozorEdoruPrefsPlayerPrefs ||
            !Qor_GameUtilities::IsEqual(DateTime{zivevozorEdoruPrefsPlayerPrefs->EventStartDate}, eventStartDateTime);
    }
    if (needsNew) {
        // Fields not named here keep their defaults, so no match has started. The timer step below
        // then yields READY_TO_START_MATCH while the event is active and NONE otherwise.
        zivevozorEdoruPrefsPlayerPrefs =
            Qor_MeowBattleClasses{.EventStartDate = eventStartDateTime.ticks, .Current_UserId = user->ID};
        if (!user->ID.empty()) SaveData();
    }
    UpdateZivevozorEdoruEventMatchTimer();
    InitializeNewZivevozorEdoruBot();
    // The listing follows the schedule alone: a match still stored after the event's time makes
    // `IsEventRunning` true but does not keep the event listed.
    if (const auto manager = Qor_EventsDataManager::instance) {
        if (CanCollectProgress())
            manager->AddEvent(*this);
        else
            manager->RemoveEvent(*this);
    }
}

bool Battle::IsEventRunning() {
    return Runs() || WasMatchOnGoing();
}

bool Battle::CanCollectProgress() {
    return Runs();
}

std::optional<EventStateData> Battle::GetEventStateData(int addedProgress) {
    if (!CanCollectProgress()) return std::nullopt;
    return EventStateData{.eventRewardDisplayName = "None",
        .currentProgress = EventStore::GetScore(Key),
        .addedProgress = addedProgress,
        .targetDisplayImage = Qor_SpriteCollection::GetRewardSpirteForCollection(RewardTypes::None)};
}

void Battle::OnPlayerDataParseComplete() {
    // An absent or unreadable record leaves the copy in memory as it was.
    if (auto record = CloudRecord(*Qor_CurrentUser::User())) zivevozorEdoruPrefsPlayerPrefs = std::move(record);
    UpdateZivevozorEdoruEventMatchTimer();
    InitializeNewZivevozorEdoruBot();
    if (const auto duel = Qor_MeowBattleController::instance) duel->UpdateMatchMaking();
}

// A finished match counts too, as long as its start tick is still in the stored record.
bool Battle::WasMatchOnGoing() const {
    const UserRecord user = Qor_CurrentUser::User();
    if (user->ID.empty()) return false;
    const auto record = CloudRecord(*user);
    return record && record->MatchStartDate != 0;
}

void Battle::UpdateEvent() {
    UpdateZivevozorEdoruEventMatchTimer();
    InitializeNewZivevozorEdoruBot();
}

// Needs a record in memory, which both callers check first. The result is negative when the start
// lies ahead of the clock.
TimeSpan Battle::MatchElapsed() const {
    return Now() - DateTime{zivevozorEdoruPrefsPlayerPrefs->MatchStartDate};
}

void Battle::UpdateZivevozorEdoruEventMatchTimer() {
    if (!zivevozorEdoruPrefsPlayerPrefs) return;
    const Qor_MeowBattleClasses& record = *zivevozorEdoruPrefsPlayerPrefs;
    if (record.MatchStartDate == 0) {
        zivevozorEdoruMatchTimer.reset();
        zivevozorEdoruEventMatchState = Runs() ? READY_TO_START_MATCH : NONE;
        return;
    }
    // An existing timer is left to run even if the record has changed under it; a match start of 0
    // is what drops it, above.
    if (zivevozorEdoruMatchTimer || record.StartedMatchNumber <= 0) return;
    const int duration = GetMatchDurationInMinutes();
    const TimeSpan elapsed = MatchElapsed();
    // With a start ahead of the clock no timer is made and the state stays as it was.
    if (elapsed < TimeSpan()) return;
    // For a 30-minute match, 12 minutes elapsed give a timer of 18, and exactly 30 count as
    // completed. A duration of 0, the answer when no list entry fits, completes the match at once.
    if (duration > elapsed.TotalMinutes()) {
        zivevozorEdoruMatchTimer = std::make_unique<Qor_BaseTimer>(
            *this, TimeSpan::FromMinutes(duration) - elapsed, TimerTextStringType::DIGITAL_TEXT_FORMAT);
        zivevozorEdoruMatchTimer->RegisterTimerOverCall(*this, [this] { OnEventMatchTimerFinished(); });
        zivevozorEdoruEventMatchState = MATCH_ONGOING;
    } else {
        zivevozorEdoruEventMatchState = MATCH_COMPLETED;
    }
}

void Battle::OnEventMatchTimerFinished() {
    if (!zivevozorEdoruPrefsPlayerPrefs) return;
    const TimeSpan elapsed = MatchElapsed();
    // The clock is asked again, so a timer that ends early does not complete the match. An open
    // window is closed in either case.
    if (elapsed >= TimeSpan() && elapsed.TotalMinutes() >= GetMatchDurationInMinutes())
        zivevozorEdoruEventMatchState = MATCH_COMPLETED;
    const auto popup = Qor_MeowBattle_PlayerAreaPopup::instance;
    if (popup && popup->IsOpen()) {
        popup->ClosePlayerAreaPopup();
        if (const auto result = Qor_MeowBattle_WinPopup::Instance) result->OpenPopUp();
    }
}

void Battle::InitializeNewZivevozorEdoruBot() {
    if (!zivevozorEdoruPrefsPlayerPrefs || !zivevozorEdoruPrefsPlayerPrefs->Opponent_UserId.empty()) return;
    const Qor_MeowBattleClasses& record = *zivevozorEdoruPrefsPlayerPrefs;
    const Qor_ZivevozorEdoruBotInitializationData wanted{record.botScoreIncreasePerMinute, record.botRandomSeed};
    // A bot built from other numbers than the record now holds, as after a newer record was read,
    // is dropped and made anew below.
    if (zivevozorEdoruBot && !Qor_GameUtilities::IsDataEqual(zivevozorEdoruBot->InitializationData(), wanted))
        zivevozorEdoruBot.reset();
    if (zivevozorEdoruBot || !IsMatchOngoingOrCompleted()) return;
    zivevozorEdoruBot = Qor_BotManager::Instance().GetBotOfType<Qor_ZivevozorEdoruBot>(record.botIndex);
    if (!zivevozorEdoruBot) {
        Qor_DebugFile::DebugErrorMsg(Format("Vuru Davura has no bot {0}", record.botIndex));
        // The bot stays empty, so the next update looks it up again.
        return;
    }
    zivevozorEdoruBot->InitializeBot(wanted);
}

void Battle::AddMyScore(int score) {
    if (!zivevozorEdoruPrefsPlayerPrefs) return;
    // The two tallies are separate: the record's scores grow during a match, the event store's
    // while the event is active. Five points won after the match has completed, with the event
    // still on, go to the store alone.
    if (zivevozorEdoruEventMatchState == MATCH_ONGOING) {
        zivevozorEdoruPrefsPlayerPrefs->TotalScore += score;
        zivevozorEdoruPrefsPlayerPrefs->CurrentScore += score;
    }
    if (Runs()) EventStore::AddScore(Key, score);
    SaveData();
}

void Battle::SaveData() {
    const UserRecord user = Qor_CurrentUser::User();
    if (!zivevozorEdoruPrefsPlayerPrefs || user->ID.empty()) return;
    user->ZivevozorEdoruPrefsDataString = Qor_MeowBattleStaticClass::ConvertToJson(*zivevozorEdoruPrefsPlayerPrefs);
    Qor_UserManager::UpdateUserToServer(user);
}

void Battle::ClearData() {
    if (const UserRecord user = Qor_CurrentUser::User(); !user->ID.empty()) {
        user->ZivevozorEdoruPrefsDataString.clear();
        Qor_UserManager::UpdateUserToServer(user);
    }
    // For a user with an ID the string is empty by now, so the last call makes and saves a fresh
    // record for the current interval.
    zivevozorEdoruPrefsPlayerPrefs.reset();
    if (const auto duel = Qor_MeowBattleController::instance) duel->ClearData();
    InitializeBasicEvent();
}

int Battle::EventMatchIndex() const {
    return zivevozorEdoruPrefsPlayerPrefs ? zivevozorEdoruPrefsPlayerPrefs->StartedMatchNumber : 0;
}

// Holds the match number to a list index: with three entries, 5 becomes 2. An empty list gives 0
// as well, which is no valid index there, so check the size before using it.
int Battle::EventMatchIndex_Data() const {
    const int last = std::max(static_cast<int>(zivevozorEdoru_Scriptable.matchRewardsClassMap.size()) - 1, 0);
    return zivevozorEdoruPrefsPlayerPrefs ? std::clamp(zivevozorEdoruPrefsPlayerPrefs->StartedMatchNumber, 0, last) : 0;
}

// In the ready state this points at the next match's prize, else at that of the match last
// started: with three entries and two matches started, 2 when ready and 1 while ongoing. Once the
// number reaches the count it stays on the last entry. With entries but no started match, it is -1
// outside the ready state.
int Battle::GetRewardIndex() const {
    const int count = static_cast<int>(zivevozorEdoru_Scriptable.matchRewardsClassMap.size());
    const int index = EventMatchIndex_Data();
    return zivevozorEdoruEventMatchState == READY_TO_START_MATCH || EventMatchIndex() >= count ? index : index - 1;
}

// Match numbers count from 1 and entries from 0: with three entries, match 1 reads entry 0, and
// matches 3 and 4 both read entry 2. Before the first match the result is -1, which
// `GetMatchDurationInMinutes` turns into 0.
int Battle::GetMinuteIndex() const {
    const int count = static_cast<int>(zivevozorEdoru_Scriptable.matchRewardsClassMap.size());
    return EventMatchIndex() < count ? EventMatchIndex_Data() - 1 : EventMatchIndex_Data();
}

int Battle::GetMatchDurationInMinutes() const {
    const auto& matches = zivevozorEdoru_Scriptable.matchRewardsClassMap;
    const int index = GetMinuteIndex();
    return index >= 0 && index < std::ssize(matches) ? matches[index].matchDurationInMinutes : 0;
}

bool Battle::IsMatchOngoingOrCompleted() const {
    return zivevozorEdoruEventMatchState == MATCH_ONGOING || zivevozorEdoruEventMatchState == MATCH_COMPLETED;
}

void Battle::AddMinutes() {
    if (!zivevozorEdoruPrefsPlayerPrefs) return;
    // Moving the start back makes the match older by that many minutes. A timer already running is
    // not shortened, as the update leaves an existing one alone.
    zivevozorEdoruPrefsPlayerPrefs->MatchStartDate -= TimeSpan::FromMinutes(_TstMinutes).ticks;
    SaveData();
}

void Battle::SetMatchIndex() {
    if (!zivevozorEdoruPrefsPlayerPrefs) return;
    zivevozorEdoruPrefsPlayerPrefs->StartedMatchNumber = _TstMatchIndex;
    SaveData();
}

// Swaps the timer alone; the match start in the record stays, so elapsed time is still counted
// from there.
void Battle::CheatUpdateEventEndTime() {
    zivevozorEdoruMatchTimer =
        std::make_unique<Qor_BaseTimer>(*this, TimeSpan::FromMinutes(1), TimerTextStringType::DIGITAL_TEXT_FORMAT);
}

}  // namespace dm
