#pragma once

#include <time.h>

namespace dm {

/// The calling thread's own processor time, in milliseconds: unlike a time by the clock, other work on a busy machine
/// does not lengthen it, nor does a wait, for the thread sleeps through it.
inline double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace dm
