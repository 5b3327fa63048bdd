/*
 * Takes the figures that benchmarks report from the clocks, /proc and getrusage. Apart forks for
 * each measurement: the child leaves its figures as JSON in its Scratch folder, and the parent
 * waits for it, reads them and deletes the folder. The folder is named by process id, which is how
 * both sides find the same one.
 */
#include "measures.hpp"

#include <fstream>

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "base/json.hpp"
#include "base/log.hpp"
#include "base/parse.hpp"

namespace dm {

std::filesystem::path Scratch(pid_t process) {
    return std::filesystem::temp_directory_path() / fmt::format("dunmarrow-bench-{}", process);
}

double Megabytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != name + ":") {
    }
    // The value follows its name in kB, so 2048 comes back as 2.
    status >> word;
    return ParseDouble(word).value_or(0) / 1024;
}

double WaitedForAProcessorMs() {
    // The thread's time on a processor, its time waiting for one, and the times it was given one.
    std::ifstream times("/proc/thread-self/schedstat");
    double onProcessor = 0, waiting = 0;
    times >> onProcessor >> waiting;
    return waiting / 1e6;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The index is rounded down: of five values a share of 0.5 gives index 2, of four index 1.
    // There must be at least one value.
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

Figures CpuShares(const std::function<void()>& frame) {
    constexpr double SettlingSeconds = 1, MeasuredSeconds = 5;
    const auto runFor = [&](double seconds) {
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            std::chrono::steady_clock::now() < end;)
            frame();
    };
    runFor(SettlingSeconds);
    const double processBefore = CpuSeconds(), mainBefore = ThreadMilliseconds();
    const double wall = Milliseconds([&] { runFor(MeasuredSeconds); });
    // Seconds times 1e5 over milliseconds make a percentage: 2.5 s of processor time in 5000 ms
    // are 50.
    return {{"cpu_percent", (CpuSeconds() - processBefore) * 1e5 / wall},
        {"main_thread_cpu_percent", (ThreadMilliseconds() - mainBefore) * 100 / wall}};
}

void Apart(benchmark::State& state, Figures (*measure)()) {
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            SetLogSink([](LogLevel, std::string_view) {});
            std::filesystem::create_directories(Scratch());
            std::ofstream(Scratch() / "figures.json") << ToJson(measure());
            // _exit skips the exit handlers and destructors that the child copied from its parent.
            // The stream above is a temporary, so its file is closed by now.
            _exit(0);
        }
        waitpid(child, nullptr, 0);

        std::string text;
        std::ifstream(Scratch(child) / "figures.json") >> text;
        std::filesystem::remove_all(Scratch(child));
        const auto figures = FromJson<Figures>(text);
        if (!figures) return state.SkipWithError("The measured process did not finish");
        state.counters.insert(figures->begin(), figures->end());
    }
}

}  // namespace dm
