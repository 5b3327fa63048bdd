#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/events/framework/schedule/schedule.hpp"

namespace dm {
/// Stored by name, as a running event's mark.
DM_ENUM(ActiveStatus, Yes, No);
}  // namespace dm

/// The stored schedule and progress of every event, by event key. A date that was never stored is `DateTime()`.
namespace dm::Qor_CheckEventActivateDeActivate {

using Key = const std::string&;

// The schedule, which its component writes as it starts. The store holds either weekly or monthly bounds.

void SetTimerType(Key key, TimerType timerType);
TimerType GetTimeType(Key key);
void SetResetType(Key key, bool isReset);
bool GetResetType(Key key);
/// In days.
void SetEventInterval(Key key, int interval);
int GetEventInterval(Key key);
void SetUnlockedType(Key key, UnlockedType unlockedType);
UnlockedType GetUnlockedType(Key key);
void SetUnlockedAt(Key key, int unlockedAt);
int GetUnlockedAt(Key key);
void SetStartWeekDay(Key key, DayOfWeek dayOfWeek);
void SetEndWeekDay(Key key, DayOfWeek dayOfWeek);
DayOfWeek GetStartWeekDay(Key key);
DayOfWeek GetEndWeekDay(Key key);
void SetStartDate(Key key, int startDate);
void SetEndDate(Key key, int endDate);
int GetStartDate(Key key, int defaultStartDate);
int GetEndDate(Key key, int defaultEndDate);

// These lists are kept in memory only. Without its list an event is inactive.

void SetSpecificDays(Key key, std::vector<DayOfWeek> days);
void SetSpecificSingleDates(Key key, std::vector<int> dates);
void SetSpecificMoreThanOneDates(Key key, std::vector<DayRange> ranges);
std::vector<DayOfWeek> GetSpecificDays(Key key);

// Tests, all by the game clock

bool IsEventUnlocked(Key key);
/// Today, whatever the player's level.
bool IsEventActive(Key key);
bool IsEventUnlockedAndActive(Key key);
/// Whether the time lies in the event's current interval.
bool CheckEvent_LastupdateTime(Key key, DateTime lastupdatetime);
/// Whether two times lie in one interval of the event, whichever interval that is. A time that was never stored lies
/// in none.
bool IsSameInterval(Key key, DateTime one, DateTime other);
/// From Monday to Sunday.
bool CheckIsCurrentWeek(DateTime time);
bool CheckIsCurrentMonth(DateTime time);
bool CheckIsCurrentDay(DateTime time);
bool CheckIsActiveDay(DayOfWeek StartDay, DayOfWeek EndDay);
bool CheckSpecificSingleDates(Key key, DateTime time);
bool CheckSpecificMoreThanOneDates(Key key, DateTime time);
/// Today's midnight, on the game clock.
DateTime GetNowDate();
DateTime GetTodayDate();
DateTime GetToday();
DateTime GetNowDateTime();

// Progress

/// Only while the event is unlocked and active. A new interval starts from this amount.
void AddScore(Key key, int addedScore);
/// Reading the score of a locked or inactive event, or one of an earlier interval, erases it.
int GetScore(Key key);
/// Today when there has been none.
DateTime Get_LastupdateTime(Key key);
int GetGoal(Key key);
void SetLvlGrp(Key key, int lvlgrp);
/// Only once the event is unlocked.
void SetStartLvl(Key key, int startlvl);
/// These two give the default unless the event runs and was updated in this interval.
int GetLvlGrp(Key key, int defaulLvpGrp);
int GetStartLvl(Key key, int defaulLvpStartLvl);
void SetEligible(Key key, bool IsElligible);
bool CheckEligible(Key key);
void SetRank(Key key, int rank);
int GetRank(Key key);

// Claims, in the slots 0 to 4. Each new value of a slot is dated.

void SetClaimedValue(Key key, int whichclaim, int claimValue);
int GetClaimedValue(Key key, int whichclaim);
DateTime GetClaimDate(Key key, int whichclaim, int claimvalue);
bool HasClaimDate(Key key, int whichclaim, int claimvalue);
/// Whether the slot reached the value 2 in this interval.
bool CheckAlreadyClaimedRewards(Key key, int claimNum);
void ClearClaimDate(Key key);

// One record of the event's own

void SetRecordText(Key key, const std::string& json);
std::optional<std::string> GetRecordText(Key key);
void DeleteRecord(Key key);
bool HasRecord(Key key);
DateTime GetLastRecordUpdateDate(Key key);

template <class T>
void SetRecord(Key key, const T& storeDict) {
    SetRecordText(key, ToJson(storeDict));
}
/// Deletes a record that cannot be read.
template <class T>
std::optional<T> GetRecord(Key key) {
    const auto text = GetRecordText(key);
    if (!text) return std::nullopt;
    auto record = FromJson<T>(*text);
    if (!record) DeleteRecord(key);
    return record;
}

// Whether the event has been opened in this interval

void SetIsOpenOnce(Key key);
DateTime GetIsOpenOnceDate(Key key);
/// Deletes the mark of an earlier interval.
bool CheckIsOpenOnce(Key key);

/// Deletes the score, and on request the claims with the rank, and the record with the level group.
void DeleteEventKeys(Key key, bool isDeleteClaimedrewards, bool hasDeleteRecord);

}  // namespace dm::Qor_CheckEventActivateDeActivate

namespace dm {
namespace EventStore = Qor_CheckEventActivateDeActivate;
}
