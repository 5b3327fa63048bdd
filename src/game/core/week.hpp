#pragma once

#include "base/date_time.hpp"

namespace dm::Qor_DateTimeExtensions {

/// The midnight that began the latest such weekday on or before `time`.
inline DateTime StartOfWeek(DateTime time, DayOfWeek first = DayOfWeek::Monday) {
    return time.Date().AddDays(-((static_cast<int>(time.Weekday()) - static_cast<int>(first) + 7) % 7));
}

}  // namespace dm::Qor_DateTimeExtensions
