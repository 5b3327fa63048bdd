#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dm {

/// A length of time in ticks of 100 ns. The parts (`Days` to `Seconds`) have the sign of the whole.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;

    int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * TicksPerSecond)}; }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400; }

    constexpr int Days() const { return static_cast<int>(ticks / TicksPerSecond / 86400); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerSecond / 3600 % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerSecond / 60 % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    constexpr TimeSpan operator-() const { return {-ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day, in ticks since 1 January of year 1. It does not know its zone; the default is the earliest.
struct DateTime {
    int64_t ticks = 0;

    /// A day or month beyond its range carries over.
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(int64_t seconds);
    /// "MM/dd/yyyy HH:mm:ss", "yyyy-MM-ddTHH:mm:ssZ" (the time is optional in both) or a web date.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    DayOfWeek Weekday() const { return static_cast<DayOfWeek>((TimeSpan{ticks}.Days() + 1) % 7); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::FromDays(1).ticks}; }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    int64_t UnixSeconds() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// The day is lowered to the last of a shorter month.
    DateTime AddMonths(int months) const;

    /// Between UTC and the zone that TZ names.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// The pattern knows yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, hh, mm, ss and tt.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    constexpr TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
    constexpr auto operator<=>(const DateTime&) const = default;
};

}  // namespace dm
