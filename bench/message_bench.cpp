// A team chat's line from one game on another's screen, through a cloud server. The journey that plays it, with two
// games and the server each in a process of its own, prints how long the line took from the tap that sends it to the
// frame of the teammate's game that shows it; it is run here a few times over.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "measures.hpp"

namespace dm {
namespace {

constexpr int Sendings = 5;

void AMessageThroughTheServer(benchmark::State& state) {
    const std::filesystem::path journeys =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dunmarrow-journeys";
    const std::string command = fmt::format(
        "'{}' --gtest_filter='*CommunityJourney.ALineShowsOnTheTeammatesScreenAMomentAfterItsSending/OnAServer' "
        "--gtest_repeat={} 2>&1",
        journeys.string(), Sendings);
    std::vector<double> times;
    for (auto _ : state) {
        const std::unique_ptr<FILE, int (*)(FILE*)> run(popen(command.c_str(), "r"), pclose);
        if (!run) return state.SkipWithError("The journey did not start");
        char line[512];
        while (fgets(line, sizeof line, run.get())) {
            double milliseconds = 0;
            if (std::sscanf(line, "A line reached the teammate's screen in %lf ms", &milliseconds) == 1)
                times.push_back(milliseconds);
        }
    }
    if (times.size() != Sendings * static_cast<size_t>(state.iterations()))
        return state.SkipWithError(fmt::format("{} of the lines arrived", times.size()).c_str());
    state.counters["p50_ms"] = Quantile(times, 0.5);
    state.counters["max_ms"] = Quantile(times, 1);
}
BENCHMARK(AMessageThroughTheServer)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace dm
