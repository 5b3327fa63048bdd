#pragma once

#include <optional>

#include "base/ambient.hpp"
#include "base/date_time.hpp"

namespace dm {

/// The only reader of the system's clocks. A virtual one moves only when told to.
class Clock : public Ambient<Clock> {
public:
    /// The system's.
    Clock() = default;
    explicit Clock(DateTime virtualUtc) : virtualUtc_(virtualUtc) {}

    bool IsVirtual() const { return virtualUtc_.has_value(); }

    /// What the device's date says; its owner can set that.
    DateTime UtcNow() const { return TrueUtcNow() + deviceError_; }
    DateTime LocalNow() const { return UtcNow().ToLocal(); }
    /// What the rest of the world's clocks say. For services only.
    DateTime TrueUtcNow() const;
    /// Counts on whatever is done to the date.
    TimeSpan SinceBoot() const;

    /// Moves a virtual clock.
    void Advance(TimeSpan span);
    void ShiftDeviceDate(TimeSpan span) { deviceError_ = deviceError_ + span; }
    bool IsDeviceDateShifted() const { return deviceError_ != TimeSpan(); }

private:
    std::optional<DateTime> virtualUtc_;
    TimeSpan deviceError_;
};

}  // namespace dm
