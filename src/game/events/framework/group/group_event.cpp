/*
 * Keeps a group as one JSON record, with the player's live score under a key of its own.
 * Activating loads the record or forms a new one, moves the bots, copies the live score in, ranks
 * the rows and saves; only then is it decided whether the group still runs. IsTodaysData carries
 * that answer: while it is true the bots play, and once it is false the leader may claim. Places
 * and claims are worked out from a sorted copy, so the stored order stays as it was formed.
 * Clearing removes both keys and puts the flags back for the next group.
 */
#include "game/events/framework/group/group_event.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/bots/bot_handler.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/group/start_check.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm {
namespace {

using Qor_GameUtilities::GuestID;
using Qor_GameUtilities::Now;

/// Bots play for this long after their group is formed.
constexpr int BotSeconds = 7200;
// A bot's gain is its GetBotScore times a number drawn between the two point bounds.
constexpr int LeastBotLevelTime = 20, LeastBotPoints = 3, MostBotPoints = 5;

// Picture and frame are read again at each refresh, so a change of either reaches the group; a
// name is filled in only when empty.
void RefreshPlayer(EventUsers& row, const std::string& scoreKey) {
    row.EventScore = Qor_MyDB::GetIntData(scoreKey);
    if (row.DisplayName.empty()) row.DisplayName = "You";
    row.Avtar = Qor_MyDB::GetIntData(Qor_DBKeys::AvtarKey);
    row.Frame = Qor_MyDB::GetIntData(Qor_DBKeys::FrameKey);
}

}  // namespace

bool EventUsers::IsPlayer() const {
    return UserID == GuestID;
}

int EventUsers::ShownScore() const {
    // The subtraction is done in 64 bits, as a negative StartScore could overflow an int. From 3
    // to 7 shows 4, and from 9 to 7 shows 0. The upper bound keeps the result within int and is
    // itself never below 0, as clamp requires.
    return static_cast<int>(std::clamp<int64_t>(int64_t{EventScore} - StartScore, 0, std::max(EventScore, 0)));
}

bool Qor_CommonEventController::HasDataKey() const {
    return SPrefs::HasKey(data.EventDataKey);
}
bool Qor_CommonEventController::IsEventActiveAndUnlocked() const {
    return EventStore::IsEventUnlockedAndActive(data.EventNameKey);
}
bool Qor_CommonEventController::IsFirstTimeOpen() const {
    return !EventStore::CheckIsOpenOnce(data.EventNameKey);
}

void Qor_CommonEventController::ActivateEvent(bool CanCreateNewData) {
    // A group that could not be read is replaced at once, even where none would be formed.
    const bool unreadable = !LoadData();
    if (!EventClass && (CanCreateNewData || unreadable)) GenerateNewData();
    // Comes before the check, which may move the bots once more when it finds the group finished.
    UpdateEventUsers();
    CheckIsNewData();
}

void Qor_CommonEventController::StartAfresh() {
    ClearDataKey();
    EventStore::DeleteEventKeys(data.EventNameKey, true, true);
    ActivateEvent(true);
}

bool Qor_CommonEventController::LoadData() {
    // Emptied first, so that each way out without a parsed record leaves no group.
    EventClass.reset();
    if (!HasDataKey()) return true;
    try {
        EventClass = ParseJson<EventUserClass>(SPrefs::GetString(data.EventDataKey), UnknownFields::Ignore);
    } catch (const JsonError& error) {
        Qor_DebugFile::DebugErrorMsg(" Error: in Key " + data.EventDataKey + "  " + error.what());
        ClearDataKey();
        return false;
    }
    // One that is short of rows could never be played, and is dropped as one with too many is.
    if (std::ssize(EventClass->eventGrpUsers) != data.MaxUsers || EventClass->StartDate < 0) ClearDataKey();
    // True also for a group dropped for its size or date: ActivateEvent then forms another only if
    // its caller allows it.
    return true;
}

void Qor_CommonEventController::GenerateNewData() {
    // Removes the old live score too, or the new race would begin with it.
    ClearDataKey();
    if (Qor_GameUtilities::IsLoggedIn()) Qor_UserManager::UpdatedUserIfRequire(false);

    const int pace = Qor_GameUtilities::BotScoreIncreaseBaseTimer();
    const int range = Random().Range(data.BotTimersMin, data.BotTimersMax);
    // With a range of 60 and a pace of 10, PlayTimeAtStartTime is 70, while the bots' timers below
    // are made from 60.
    EventClass = {
        .StartDate = Now().ticks, .CurrentUserID = GuestID, .PlayTimeAtStartTime = range + pace, .BaseTime = pace};
    auto& rows = EventClass->eventGrpUsers;
    // The player must go in first, since ties are settled by the stored order.
    rows.push_back({.UserID = GuestID, .DisplayName = SPrefs::GetString(Qor_DBKeys::Login_UserName, "Player")});
    for (const int levelTime : Qor_BotHandler::GetBotTimersNew(data.MaxUsers - 1, range, LeastBotLevelTime))
        rows.push_back(Qor_BotHandler::GenerateBotData(EventUsers(), levelTime, 0, 0));
}

void Qor_CommonEventController::UpdateBotScore() {
    // Counted from the start of the group and not from the last refresh, so time spent away is
    // made up in one step. The caller makes sure that there is a group.
    const auto seconds = static_cast<double>(Now().UnixSeconds() - DateTime{EventClass->StartDate}.UnixSeconds());
    for (EventUsers& row : EventClass->eventGrpUsers) {
        if (row.IsPlayer()) continue;
        const int gain = Qor_BotHandler::GetBotScore(seconds, row.LevelTime, BotSeconds) *
                         Random().Range(LeastBotPoints, MostBotPoints + 1);
        // The factor is drawn anew each time, so the old score is a floor: 5 times 5 gives 25, and
        // a later 5 times 3 leaves 25 standing. The inner min stops the sum at INT32_MAX.
        row.EventScore = std::max(row.EventScore, std::min(row.StartScore, INT32_MAX - gain) + gain);
    }
}

void Qor_CommonEventController::UpdateEventUsers() {
    if (!EventClass) return;
    // Once a group has been found finished its bots stand still, or they could overtake a claim that is on show.
    if (IsTodaysData) UpdateBotScore();
    for (EventUsers& row : EventClass->eventGrpUsers) {
        if (row.IsPlayer()) RefreshPlayer(row, data.EventScoreKey);
        row.EventScore = std::max(row.EventScore, row.StartScore);
    }
    // A loop of its own, because a rank is right only when all the scores are. GetRank's -1
    // becomes the stored 0.
    for (EventUsers& row : EventClass->eventGrpUsers) row.Rank = GetRank(row.UserID) + 1;
    SaveDataKey();
}

void Qor_CommonEventController::UpdateScoreIfEventRunning() {
    // The last test also loads the group if it is not in memory, and leaves one alone whose claim
    // is waiting.
    if (HasDataKey() && IsEventActiveAndUnlocked() && !CheckIsClaimRewardAvalible()) UpdateEventUsers();
}

void Qor_CommonEventController::CheckIsNewData() {
    if (!EventClass) return;
    const bool running = EventStore::CheckEvent_LastupdateTime(data.EventNameKey, DateTime{EventClass->StartDate}) &&
                         IsEventActiveAndUnlocked() && !(IsTestFinished && CheckStaff_STORE::IsTester());
    // The bots have their last move before the result stands.
    if (IsTodaysData && !running) UpdateEventUsers();
    // Set after the update, which moves the bots only while this is still true.
    IsTodaysData = running;
}

void Qor_CommonEventController::SaveDataKey() const {
    if (!EventClass) return;
    // Written only when the text differs, so that a refresh without news stores nothing.
    if (const std::string text = ToJson(*EventClass); text != SPrefs::GetString(data.EventDataKey))
        Qor_MyDB::SETDATA(data.EventDataKey, text);
}

void Qor_CommonEventController::ClearDataKey() {
    // The schedule must not go on showing a claim whose group is gone; either link may be unset.
    if (commonEventStartCheck && commonEventStartCheck->timeScript)
        commonEventStartCheck->timeScript->HasClaimAvailable = false;
    SPrefs::DeleteKey(data.EventDataKey);
    SPrefs::DeleteKey(data.EventScoreKey);
    EventClass.reset();
    // Otherwise the next group's bots would stand still from the start.
    IsTodaysData = true;
    IsTestFinished = false;
}

std::vector<EventUsers> Qor_CommonEventController::GetSortedParticipantDatas() const {
    if (!EventClass) return {};
    auto rows = EventClass->eventGrpUsers;
    // Stable, so that equals keep their stored order: a player on 6 stays ahead of a bot on 6.
    std::stable_sort(rows.begin(), rows.end(),
        [](const EventUsers& a, const EventUsers& b) { return a.ShownScore() > b.ShownScore(); });
    return rows;
}

int Qor_CommonEventController::GetRank(std::string_view userId) const {
    const auto rows = GetSortedParticipantDatas();
    const auto row = std::ranges::find(rows, userId, &EventUsers::UserID);
    // A row without a score has no place even if it is sorted first, so a group in which nobody
    // scored has no leader and no claim.
    return row != rows.end() && row->HasScored() ? static_cast<int>(row - rows.begin()) : -1;
}

bool Qor_CommonEventController::HasClaimAvailable(std::string_view userId) const {
    // A rank of 0 proves that there are rows and that the front one is this user's, so front()
    // must be tested last.
    return !IsTodaysData && GetRank(userId) == 0 && !GetSortedParticipantDatas().front().IsClaimed;
}

bool Qor_CommonEventController::CheckIsClaimRewardAvalible() {
    EventClass ? CheckIsNewData() : ActivateEvent(false);
    return HasClaimAvailable(GuestID);
}

void Qor_CommonEventController::OnClaimed() {
    if (!EventClass) return;
    for (EventUsers& row : EventClass->eventGrpUsers) row.IsClaimed |= row.IsPlayer();
    SaveDataKey();
}

}  // namespace dm
