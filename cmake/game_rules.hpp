#pragma once

// The game's floors take time and chance from the engine, so that a run can be replayed: past this point the
// system's clocks and generators are words that do not compile. The headers that name them come first.

// The library's own stable_sort calls a function that it has deprecated.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma clang diagnostic pop

#include <atomic>
#include <barrier>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <future>
#include <latch>
#include <mutex>
#include <random>
#include <semaphore>
#include <shared_mutex>
#include <stop_token>
#include <thread>

#include <sys/time.h>

#pragma clang poison system_clock steady_clock high_resolution_clock random_device
#pragma clang poison mt19937 mt19937_64 minstd_rand minstd_rand0 default_random_engine knuth_b
#pragma clang poison ranlux24 ranlux48 ranlux24_base ranlux48_base
#pragma clang poison rand srand rand_r drand48 lrand48 mrand48 gettimeofday clock_gettime
