#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/date_time.hpp"

namespace dm::Qor_GameUtilities {

/// The game clock, in UTC: the trusted time while something provides it, and otherwise the device's.
DateTime Now();
/// Filled by the server-time controller; it answers none once that is gone.
inline std::function<std::optional<DateTime>()> trustedTime;

/// How many seconds a start waits for trusted time to be set up, and again for its first fetch.
inline int ServerTimeInitializeWaitTime = 10;
/// Filled by the server-time controller: whether its first fetch has ended.
inline std::function<bool()> isTrustedTimeFetched;

inline std::string GetDataEntryDateString() {
    return Now().ToString();
}
inline std::string GetJoinDate() {
    return Now().ToString("MM/yyyy");
}
/// To 23:59:59.
inline TimeSpan RemainingTimeInDay() {
    return TimeSpan::FromSeconds(86399) - Now().TimeOfDay();
}
/// At most 26 hours apart.
inline bool IsEqual(DateTime a, DateTime b) {
    return std::max(a, b) - std::min(a, b) <= TimeSpan::FromHours(26);
}
inline bool IsDateFormat(std::string_view text) {
    return DateTime::Parse(text).has_value();
}

}  // namespace dm::Qor_GameUtilities

namespace dm::Qor_MonotonicTime {

/// Of a clock that the player cannot set.
int64_t GetTicks();

}  // namespace dm::Qor_MonotonicTime
