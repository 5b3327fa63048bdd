#pragma once

#include <string>

#include "game/core/game_clock.hpp"
#include "game/events/framework/schedule/schedule.hpp"

namespace dm {

DM_ENUM(EventCalenderName, CookPass, EndlessTreasure, DuruFortune, WeeklyHunt, FoodRush, DuruDelivery, CookingHarvest,
    ColorEvent, LikeFever, TeamTournamnet, SpringSeason, BoosterRush, KeyLeague, TeamTreasure, CarRace, PickPlate,
    SignatureDish, Grocery, ZivevozorEdoru, Dice, BuildUp, TeamQuest, LavaQuest, DishHarvest, PlaytimeReward,
    DailyReward, BombFever, SantaFortune, StarLeagueEvent, SecretHat = 30, None);

/// An event's entry in the live calendar.
struct EventCalender_GoogleSheet : EventSchedule {
    EventCalenderName EventName = EventCalenderName::None;
    float ActivateTime = 1;
    int Priority = 0;
    DM_RECORD(EventName, UnlockedAt, unlockedType, timerType, isRequiredLogiIn, StartDay, EndDay, StartDate, EndDate,
        IsMonthEndDate, IsResetInCurrentInterval, NextTimeOpenDays, SpecificDays, DateList,
        _ActiveMonthDate_SingleDayList, DateIntervalList, _ActiveMonthDateList, ActivateTime, Priority);

    static ActiveMonths CurrentMonthType() { return MonthTypeOf(Qor_GameUtilities::Now()); }
    bool IsActive() const { return IsActiveOn(Qor_GameUtilities::Now()); }
    /// The schedule's component judges the unlock level; the calendar shows every entry.
    static bool IsUnlockedAndActive() { return true; }
};

/// From assets/data/events/calendar.json. Throws for a key that is not there.
const EventCalender_GoogleSheet& CalendarOf(const std::string& eventKey);

}  // namespace dm
