/*
 * Converts between ticks, calendar fields, Unix seconds and text. Ticks count from year 1 but
 * chrono's days from 1970, so each calendar reading first crosses that gap. `Parse` and
 * `AddMonths` build their dates through `From`, which ends in `FromUnixSeconds` and its limits.
 * Only `ToLocal` and `ToUtc` consult the zone.
 */
#include "base/date_time.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fmt/core.h>

namespace dm {
namespace {

namespace chrono = std::chrono;

constexpr int64_t SecondsBeforeUnixEpoch = 62'135'596'800;
constexpr int DaysBeforeUnixEpoch = SecondsBeforeUnixEpoch / 86400;
constexpr std::string_view MonthNames[] = {"January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December"};
constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

chrono::year_month_day Calendar(DateTime time) {
    return chrono::sys_days(chrono::days(TimeSpan{time.ticks}.Days() - DaysBeforeUnixEpoch));
}

TimeSpan ZoneOffsetAt(DateTime utc) {
    const time_t seconds = utc.UnixSeconds();
    tm local{};
    // localtime_r need not look at TZ itself, so a zone changed while running could otherwise be
    // missed.
    tzset();
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

std::string Field(DateTime time, char letter, size_t length) {
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, length); };
    const auto name = [&](std::string_view whole) { return std::string(length == 3 ? whole.substr(0, 3) : whole); };
    switch (letter) {
        case 'y': return number(length <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return length <= 2 ? number(time.Month()) : name(MonthNames[time.Month() - 1]);
        case 'd': return length <= 2 ? number(time.Day()) : name(DayNames[static_cast<int>(time.Weekday())]);
        case 'H': return number(time.Hour());
        // Midnight and noon read 12: hour 0 gives 11 % 12 + 1 = 12, hour 13 gives 24 % 12 + 1 = 1.
        case 'h': return number((time.Hour() + 11) % 12 + 1);
        case 'm': return number(time.Minute());
        case 's': return number(time.Second());
        case 't': return time.Hour() < 12 ? "AM" : "PM";
        default: return std::string(length, letter);
    }
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // Counting months on from January lets month 14 of 2023 become February 2024, and month 0 the
    // December before.
    const chrono::sys_days first = (chrono::year(year) / 1 + chrono::months(month - 1)) / 1;
    const int64_t days = first.time_since_epoch().count() + day - 1;
    return FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t EndOfYear9999 = 253'402'300'799;
    // Clamping comes before the multiplication, so the ticks are never negative and the product
    // fits 64 bits.
    return {(std::clamp(seconds, -SecondsBeforeUnixEpoch, EndOfYear9999) + SecondsBeforeUnixEpoch) *
            TimeSpan::TicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    for (const char* pattern :
        {"%m/%d/%Y %T", "%m/%d/%Y", "%Y-%m-%dT%TZ", "%Y-%m-%dT%T", "%Y-%m-%d %T", "%Y-%m-%d", "%a, %d %b %Y %T GMT"}) {
        tm parts{};
        const char* end = strptime(terminated.c_str(), pattern, &parts);
        // A pattern must use up the whole text, or the next is tried.
        if (!end || *end) continue;
        const int year = parts.tm_year + 1900, month = parts.tm_mon + 1;
        // strptime accepts 31 February, which `From` would carry into March.
        if (year < 1 || parts.tm_mday > DaysInMonth(year, month)) return std::nullopt;
        return From(year, month, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    }
    return std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return int(Calendar(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(unsigned(Calendar(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(unsigned(Calendar(*this).day()));
}
int DateTime::DayOfYear() const {
    return (*this - From(Year(), 1, 1)).Days() + 1;
}
int64_t DateTime::UnixSeconds() const {
    return ticks / TimeSpan::TicksPerSecond - SecondsBeforeUnixEpoch;
}

DateTime DateTime::AddMonths(int months) const {
    const DateTime first = From(Year(), Month() + months, 1);
    // For 31 January 2024 plus one month, `first` is 1 February and min(31, 29) - 1 = 28 days are
    // added, giving the 29th.
    return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

DateTime DateTime::ToLocal() const {
    return *this + ZoneOffsetAt(*this);
}
DateTime DateTime::ToUtc() const {
    // The offset depends on the UTC time being sought, so the inner call guesses it by reading the
    // local time as UTC. In New York on 10 March 2024, 03:30 is guessed with -5 h as 08:30, when
    // -4 h already holds, so the result is 07:30.
    return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const size_t length = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        text += Field(*this, pattern[0], length);
        pattern.remove_prefix(length);
    }
    return text;
}

}  // namespace dm
