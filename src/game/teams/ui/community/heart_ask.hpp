#pragma once

#include <string>
#include <string_view>

#include "base/date_time.hpp"

/// The wait between two requests for lives in the team chat, kept in one stored key that both team chat screens
/// share: the ticks of the last request.
namespace dm::HeartAsk {

constexpr TimeSpan Wait = TimeSpan::FromHours(4);
/// A request older than this needs no countdown at all.
constexpr TimeSpan Forgotten = TimeSpan::FromDays(1);

/// Nothing stored, a request more than a day before `now`, or one further ahead of `now` than a wait lasts, which no
/// request made by this clock can be.
bool IsFree(DateTime now, std::string_view key);
/// Of the wait after the stored request; zero or less once it is over.
TimeSpan Remaining(DateTime now, std::string_view key);
void Store(DateTime now, std::string_view key);
/// " 01:02:03 ".
std::string Format(TimeSpan remaining);

}  // namespace dm::HeartAsk
