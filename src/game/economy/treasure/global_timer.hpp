#pragma once

#include <string>

#include "base/date_time.hpp"

/// Timers that are stored as the ticks of their end, by the game clock.
namespace dm::Qor_GlobalTimerScript {

struct Reading {
    /// The minutes and the seconds.
    std::string text;
    TimeSpan left;

    bool IsFinished() const { return left <= TimeSpan(); }
};

void SetTimer(const std::string& TimerKey, int eventTimeInMintues = 0);
/// A timer that is absent has finished. So has one that cannot be read, which is deleted.
Reading GetTimer(const std::string& TimerKey);
/// The time until midnight.
std::string GetTimer24();

}  // namespace dm::Qor_GlobalTimerScript
