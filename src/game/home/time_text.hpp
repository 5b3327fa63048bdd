#pragma once

#include <string>

#include "base/date_time.hpp"
#include "base/format.hpp"

namespace dm {

/// The two largest units: "01d 04h", "09h 12m" or "05m 20s".
inline std::string TwoUnitText(TimeSpan span) {
    span = std::max(span, TimeSpan());
    if (span.Days() > 0) return Format("{0:00}d {1:00}h", span.Days(), span.Hours());
    if (span.Hours() > 0) return Format("{0:00}h {1:00}m", span.Hours(), span.Minutes());
    return Format("{0:00}m {1:00}s", span.Minutes(), span.Seconds());
}

}  // namespace dm
