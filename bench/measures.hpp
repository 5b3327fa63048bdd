#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "support/thread_time.hpp"

namespace dm {

/// What one run measured, by name.
using Figures = std::map<std::string, double>;

/// A folder of the process's own, for what it stores while it is measured.
std::filesystem::path Scratch(pid_t process = getpid());

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// How long the calling thread has waited, runnable, for a processor that other work held, in milliseconds: what a
/// time by the clock holds beyond the thread's processor time and this, it slept through, for a file, a lock or a
/// timer.
double WaitedForAProcessorMs();

/// A line of /proc/self/status, in MiB: "VmHWM" is the most memory that the process has held, "VmRSS" what it holds.
double Megabytes(const std::string& name);
/// The processor time of all the process's threads.
double CpuSeconds();
double Quantile(std::vector<double> values, double share);

/// The shares of one core that the process and its main thread take while `frame` runs over and over, once a second of
/// it has settled: the processor time a second, as a percentage.
Figures CpuShares(const std::function<void()>& frame);

/// Runs `measure` in a process of its own, which starts from this one as it is, and reports its figures; its memory
/// and processor time are its own.
void Apart(benchmark::State& state, Figures (*measure)());

}  // namespace dm
