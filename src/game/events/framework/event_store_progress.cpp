/*
 * Keeps each event's score, claims, record and opened mark in `SPrefs` under the event key plus a
 * suffix, mostly with a date stamp beside the value. Values are not cleared when an interval ends:
 * a later read or write compares the stamp with the event's current interval and then drops or
 * ignores what is old. That comparison depends on the timer type, so the schedule must be stored
 * before progress is read.
 */
#include <algorithm>

#include "base/format.hpp"
#include "base/parse.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/prefs.hpp"
#include "game/events/framework/event_store.hpp"

namespace dm::Qor_CheckEventActivateDeActivate {
namespace {

constexpr int ClaimSlots = 5, ClaimedValue = 2;
// Stored games are found by the exact text of these suffixes, so changing one loses what was
// stored under it.
constexpr auto ScoreKey = "_Score", LastUpdateKey = "_LastupdateDate", RankKey = "_Rank";
constexpr auto StartLevelKey = "_StartLvl", LevelGroupKey = "_LvlGrp", EligibleKey = "_Eligible";
constexpr auto RecordKey = "_Record", RecordDateKey = "_LastRecordStoredDate";
constexpr auto OpenOnceKey = "_IsOpenOnce", OpenOnceDateKey = "_IsOpenOnce_StartDate";

std::string RunningKey(Key key) {
    return "IsCurretlyRunning" + key;
}
std::string ClaimKey(Key key, int slot) {
    return Format("{0}_IsClaimed{1}", key, slot);
}
// Key `X`, slot 1 and value 2 give `X_IsClaimed1_LastClaimedDate2`, so a slot can hold a separate
// date for each value it has taken.
std::string ClaimDateKey(Key key, int slot, std::optional<int> value) {
    return ClaimKey(key, slot) + "_LastClaimedDate" + (value ? ToText(*value) : "");
}

void SetTicks(const std::string& storeKey, DateTime time) {
    SPrefs::SetString(storeKey, ToText(time.ticks));
}
/// A damaged stamp lies in no interval.
DateTime GetTicks(const std::string& storeKey, DateTime absent = {}) {
    return SPrefs::HasKey(storeKey) ? DateTime{ParseLong(SPrefs::GetString(storeKey)).value_or(0)} : absent;
}

bool WasUpdatedInThisInterval(Key key) {
    // With no stamp stored this tests today's date, so an active event that has an interval is not
    // taken for expired at its start.
    return CheckEvent_LastupdateTime(key, Get_LastupdateTime(key));
}

void StoreScore(Key key, int score) {
    SPrefs::SetInt(key + ScoreKey, score);
    SetTicks(key + LastUpdateKey, GetNowDate());
}

int CurrentOr(Key key, const char* suffix, int fallback) {
    const bool current = IsEventUnlockedAndActive(key) && WasUpdatedInThisInterval(key);
    return current ? SPrefs::GetInt(key + suffix, fallback) : fallback;
}

}  // namespace

void AddScore(Key key, int addedScore) {
    if (!IsEventUnlockedAndActive(key)) return;
    // Summed in 64 bits so that a large addition cannot overflow before the cap: with the goal
    // 999999, 999990 plus 20 stores 999999.
    const int64_t sum = int64_t{SPrefs::GetInt(key + ScoreKey)} + addedScore;
    // The interval is tested before `StoreScore` moves the stamp to today; afterwards an old score
    // would pass as current.
    StoreScore(
        key, WasUpdatedInThisInterval(key) ? static_cast<int>(std::min<int64_t>(sum, GetGoal(key))) : addedScore);
    SPrefs::SetString(RunningKey(key), NameOf(ActiveStatus::Yes));
}

int GetScore(Key key) {
    if (IsEventUnlockedAndActive(key)) {
        // Storing 0 also renews the stamp, so the next read in this interval leaves the score
        // alone.
        if (!WasUpdatedInThisInterval(key)) StoreScore(key, 0);
        SPrefs::SetString(RunningKey(key), NameOf(ActiveStatus::Yes));
    } else {
        SPrefs::SetInt(key + ScoreKey, 0);
    }
    return SPrefs::GetInt(key + ScoreKey);
}

DateTime Get_LastupdateTime(Key key) {
    return GetTicks(key + LastUpdateKey, GetNowDate());
}
int GetGoal(Key key) {
    return SPrefs::GetInt(key + "_Goal", 999999);
}

void SetLvlGrp(Key key, int lvlgrp) {
    SPrefs::SetInt(key + LevelGroupKey, lvlgrp);
}
void SetStartLvl(Key key, int startlvl) {
    if (IsEventUnlocked(key)) SPrefs::SetInt(key + StartLevelKey, startlvl);
}
int GetLvlGrp(Key key, int defaulLvpGrp) {
    return CurrentOr(key, LevelGroupKey, defaulLvpGrp);
}
int GetStartLvl(Key key, int defaulLvpStartLvl) {
    return CurrentOr(key, StartLevelKey, defaulLvpStartLvl);
}

void SetEligible(Key key, bool IsElligible) {
    SPrefs::SetInt(key + EligibleKey, IsElligible ? 1 : 0);
}
bool CheckEligible(Key key) {
    return SPrefs::GetInt(key + EligibleKey) == 1;
}

void SetRank(Key key, int rank) {
    SPrefs::SetInt(key + RankKey, rank);
}
int GetRank(Key key) {
    return SPrefs::GetInt(key + RankKey);
}

void SetClaimedValue(Key key, int whichclaim, int claimValue) {
    // An unchanged value returns before the date is written; otherwise setting 2 again in a later
    // interval would make an old claim look new.
    if (claimValue == GetClaimedValue(key, whichclaim)) return;
    SPrefs::SetInt(ClaimKey(key, whichclaim), claimValue);
    SetTicks(ClaimDateKey(key, whichclaim, claimValue), GetNowDate());
}
int GetClaimedValue(Key key, int whichclaim) {
    return SPrefs::GetInt(ClaimKey(key, whichclaim));
}
DateTime GetClaimDate(Key key, int whichclaim, int claimvalue) {
    return GetTicks(ClaimDateKey(key, whichclaim, claimvalue));
}
bool HasClaimDate(Key key, int whichclaim, int claimvalue) {
    return GetClaimDate(key, whichclaim, claimvalue) != DateTime();
}
bool CheckAlreadyClaimedRewards(Key key, int claimNum) {
    // Goes by the date of value 2 and not by the slot's present value, so the answer outlasts
    // `DeleteEventKeys`.
    return CheckEvent_LastupdateTime(key, GetClaimDate(key, claimNum, ClaimedValue));
}

void ClearClaimDate(Key key) {
    for (int slot = 0; slot < ClaimSlots; ++slot) {
        SPrefs::DeleteKey(ClaimDateKey(key, slot, std::nullopt));
        // Includes the date of value 2, so `CheckAlreadyClaimedRewards` is false afterwards; the
        // claimed values themselves stay.
        for (int value = 0; value <= ClaimedValue; ++value) SPrefs::DeleteKey(ClaimDateKey(key, slot, value));
    }
}

void SetRecordText(Key key, const std::string& json) {
    SPrefs::SetString(key + RecordKey, json);
    SetTicks(key + RecordDateKey, Qor_GameUtilities::Now());
}
std::optional<std::string> GetRecordText(Key key) {
    return SPrefs::HasKey(key + RecordKey) ? std::optional(SPrefs::GetString(key + RecordKey)) : std::nullopt;
}
void DeleteRecord(Key key) {
    SPrefs::DeleteKey(key + RecordKey);
    SPrefs::DeleteKey(key + RecordDateKey);
}
bool HasRecord(Key key) {
    // Looks at the date's key, which `SetRecordText` and `DeleteRecord` keep in step with the
    // text.
    return SPrefs::HasKey(key + RecordDateKey);
}
DateTime GetLastRecordUpdateDate(Key key) {
    return GetTicks(key + RecordDateKey);
}

void SetIsOpenOnce(Key key) {
    SPrefs::SetBool(key + OpenOnceKey, true);
    SetTicks(key + OpenOnceDateKey, Qor_GameUtilities::Now());
}
DateTime GetIsOpenOnceDate(Key key) {
    return GetTicks(key + OpenOnceDateKey);
}
bool CheckIsOpenOnce(Key key) {
    // Only the mark goes; the old date stays and is overwritten by the next `SetIsOpenOnce`.
    if (!CheckEvent_LastupdateTime(key, GetIsOpenOnceDate(key))) SPrefs::DeleteKey(key + OpenOnceKey);
    return SPrefs::HasKey(key + OpenOnceKey);
}

void DeleteEventKeys(Key key, bool isDeleteClaimedrewards, bool hasDeleteRecord) {
    for (const std::string& stored : {key + ScoreKey, key + LastUpdateKey, RunningKey(key)}) SPrefs::DeleteKey(stored);
    if (isDeleteClaimedrewards) {
        // The date of the final value stays, so that starting afresh does not pay an interval's reward again.
        for (int slot = 0; slot < ClaimSlots; ++slot) {
            // A slot without a stored value is passed over, and its dates stay.
            if (!SPrefs::HasKey(ClaimKey(key, slot))) continue;
            SPrefs::DeleteKey(ClaimKey(key, slot));
            for (int value = 0; value < ClaimedValue; ++value) SPrefs::DeleteKey(ClaimDateKey(key, slot, value));
        }
        SPrefs::DeleteKey(key + RankKey);
    }
    if (hasDeleteRecord) {
        SPrefs::DeleteKey(key + StartLevelKey);
        SPrefs::DeleteKey(key + LevelGroupKey);
        DeleteRecord(key);
    }
}

}  // namespace dm::Qor_CheckEventActivateDeActivate
