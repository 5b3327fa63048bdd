// The bench's own start: the runs are shown as they come, and at the end each figure that has an aim stands beside it,
// so that one run tells what holds and what misses.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/json.hpp"
#include "measures.hpp"

namespace dm {
namespace {

/// A figure of a run: one of its counters, or with none its time a iteration in milliseconds.
struct Figure {
    // The name under which the bench is registered, without what the library appends to it, such
    // as "/iterations:5/manual_time"; `Value` accepts both forms.
    const char* run;
    const char* counter = "";
};

/// What a figure is measured against: `factor` times another figure plus `offset`, or `offset` alone.
struct Aim {
    // A figure that equals its limit meets it, either way.
    enum Way { AtMost, AtLeast } way;
    // In the figure's own unit. Without a base it is the whole limit; with one it is added after
    // the factor is applied.
    double offset;
    std::optional<Figure> base = {};
    // Counts only beside a base; `PrintRow` does not read it for an aim that is an offset alone.
    double factor = 1;
};

// One row of the table. The unit is only printed, so the figure has to be measured in it already;
// a figure without a counter comes in milliseconds.
struct Anchor {
    const char* what;
    const char* unit;
    Figure figure;
    Aim aim;
};

// The rows print in this order. Runs and counters are matched by their text when the table is
// printed, so a name that is changed in its bench and not here shows as "not run" and does not
// fail the build.
const Anchor Anchors[] = {
    {"First frame", "ms", {"Apart/Start", "first_frame_ms"},
        {Aim::AtMost, 0, Figure{"Apart/BareWindow", "first_frame_ms"}, 2}},
    {"A returning player's start to a usable home page", "s", {"Apart/Start", "usable_home_s"}, {Aim::AtMost, 2}},
    {"Peak memory over 100 levels", "MB", {"Apart/AHundredLevels", "peak_mb"},
        {Aim::AtMost, 150, Figure{"Apart/BareWindow", "peak_mb"}}},
    {"Peak memory over 100 levels with the social screens opened", "MB",
        {"Apart/SocialScreensOverAHundredLevels", "peak_mb"},
        {Aim::AtMost, 150, Figure{"Apart/BareWindow", "peak_mb"}}},
    {"Growth of memory from level 20 to 100, social screens opened", "MB",
        {"Apart/SocialScreensOverAHundredLevels", "growth_mb"}, {Aim::AtMost, 10}},
    {"Main thread's work a frame, p99: home page", "ms", {"Apart/HomePage", "frame_p99_processor_ms"},
        {Aim::AtMost, 2}},
    {"Main thread's work a frame, p99: level", "ms", {"Apart/InALevel", "frame_p99_processor_ms"}, {Aim::AtMost, 2}},
    {"Main thread's work a frame, p99: community page's chat of 500", "ms",
        {"OpenTheCommunityPageAmong10000PlayersAnd500Teams", "scroll_p99_ms"}, {Aim::AtMost, 1}},
    {"Main thread's work a frame, p99: team chat of 500", "ms", {"OpenAndScrollAFullChat/Team", "scroll_p99_ms"},
        {Aim::AtMost, 1}},
    {"Main thread's work a frame, p99: world chat of 200, all it keeps", "ms",
        {"OpenAndScrollAFullChat/World", "scroll_p99_ms"}, {Aim::AtMost, 2}},
    {"Main thread's work a frame, p99: typing a line into a team chat's field", "ms",
        {"Apart/TypeALine", "frame_p99_processor_ms"}, {Aim::AtMost, 2}},
    {"Main thread's work a frame, p99: board of 100,000 players", "ms",
        {"OpenTheDailyBoardOf100000PlayersAndFollowTheirWins", "update_p99_ms"}, {Aim::AtMost, 2}},
    {"Longest frame of the board's live update", "ms",
        {"OpenTheDailyBoardOf100000PlayersAndFollowTheirWins", "update_max_ms"}, {Aim::AtMost, 2}},
    {"Main thread's work a frame, p99: home page as batches of 100,000 players' changes come", "ms",
        {"AtHomeAsBatchesOfChangesComeAmong100000Players", "frame_p99_ms"}, {Aim::AtMost, 2}},
    {"Longest frame of the home page that applies a batch of them", "ms",
        {"AtHomeAsBatchesOfChangesComeAmong100000Players", "batch_max_ms"}, {Aim::AtMost, 2}},
    {"Opening the community page among 10,000 players and 500 teams", "ms",
        {"OpenTheCommunityPageAmong10000PlayersAnd500Teams"}, {Aim::AtMost, 100}},
    {"Opening the daily board of 100,000 players", "ms", {"OpenTheDailyBoardOf100000PlayersAndFollowTheirWins"},
        {Aim::AtMost, 100}},
    {"A message from one game on another's screen, through the server", "ms", {"AMessageThroughTheServer", "max_ms"},
        {Aim::AtMost, 100}},
    {"Longest frame of a scene change", "ms", {"Apart/AHundredLevels", "scene_change_max_ms"}, {Aim::AtMost, 50}},
    {"Draw calls: home page", "", {"Apart/HomePage", "draw_calls"}, {Aim::AtMost, 60}},
    {"Draw calls: level", "", {"Apart/InALevel", "draw_calls"}, {Aim::AtMost, 30}},
    {"Frames drawn a second: home page", "", {"Apart/HomePage", "drawn_fps"}, {Aim::AtLeast, 60}},
    {"Frames drawn a second: level", "", {"Apart/InALevel", "drawn_fps"}, {Aim::AtLeast, 60}},
    {"Processor a second: home page", "% of a core", {"Apart/HomePage", "cpu_percent"},
        {Aim::AtMost, 0, Figure{"Apart/BareWindow", "cpu_percent"}, 2}},
    {"Processor a second: level", "% of a core", {"Apart/InALevel", "cpu_percent"},
        {Aim::AtMost, 0, Figure{"Apart/BareWindow", "cpu_percent"}, 2}},
    {"Processor a second: the welcome back over the home page", "% of a core", {"Apart/WelcomeBack", "cpu_percent"},
        {Aim::AtMost, 0, Figure{"Apart/BareWindow", "cpu_percent"}, 2}},
    {"Processor while minimised", "% of a core", {"Apart/Minimised", "cpu_percent"},
        {Aim::AtMost, 0, Figure{"Apart/BareWindow", "cpu_percent"}}},
    {"The game without drawing: home page", "x real time", {"Apart/HomePage", "undrawn_x_real_time"},
        {Aim::AtLeast, 100}},
    {"The game without drawing: level", "x real time", {"Apart/InALevel", "undrawn_x_real_time"}, {Aim::AtLeast, 100}},
    {"10,000 tweened sprites, update and batching", "ms", {"TenThousandTweenedSprites"}, {Aim::AtMost, 2}},
    {"Building 5,000 UI nodes", "ms", {"BuildFiveThousandUiNodes"}, {Aim::AtMost, 15}},
    {"Emptying a list of 65,536 rows", "ms", {"EmptyAListOfManyRows/65536"}, {Aim::AtMost, 50}},
    {"The top 50 of 100,000 users in the cloud", "ms", {"TopFifty/InTheWorld"}, {Aim::AtMost, 5}},
    {"The top 50 of one country's users in the cloud", "ms", {"TopFifty/InOneCountry"}, {Aim::AtMost, 5}},
};

/// The benches that load the online data, which a process loads once: each runs in a process of its own.
const char* const LoadingOnlineData[] = {"OpenAndScrollAFullChat/Team", "OpenAndScrollAFullChat/World",
    "OpenTheCommunityPage", "OpenTheDailyBoard", "LoadFriendsAmongTenThousand", "LoadTenThousandActiveUsers"};

/// By run: its counters, and its time a iteration in milliseconds under "".
using Measured = std::map<std::string, std::map<std::string, double>>;

/// Shows the runs as the console does, and keeps their figures for the table at the end.
class AnchoredReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates over repetitions and runs that failed leave no figures, though the
            // console still shows them below. A later run of the same name overwrites the figures
            // of an earlier one.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            auto& figures = measured[run.benchmark_name()];
            // The adjusted time is in the run's own unit and the multiplier is that unit's count
            // in a second, so 2500 in microseconds becomes 2500 / 1e6 * 1e3 = 2.5 ms.
            figures[""] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            for (const auto& [name, counter] : run.counters) figures[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// With `all`, also those that were not measured.
    void PrintAims(bool all) const {
        fmt::print("\nEach figure beside its aim:\n");
        // The test is whether a figure was found, not what it is: a measured zero still gets its
        // row.
        for (const Anchor& anchor : Anchors)
            if (all || Value(anchor.figure)) PrintRow(anchor);
        std::fflush(stdout);
    }

    // Open to `main`, which writes it out in a child process and merges the children's figures
    // into it in the parent.
    Measured measured;

private:
    // Gives the first match in the order of the runs' names, passing over a run that lacks the
    // counter. Empty when nothing matches.
    std::optional<double> Value(const Figure& figure) const {
        for (const auto& [name, figures] : measured) {
            // The slash keeps a name from matching a longer one that merely begins with it:
            // "TopFifty/InTheWorld" takes "TopFifty/InTheWorld/iterations:5" but not
            // "TopFifty/InTheWorldAgain".
            if (name != figure.run && !name.starts_with(std::string(figure.run) + "/")) continue;
            if (const auto found = figures.find(figure.counter); found != figures.end()) return found->second;
        }
        return std::nullopt;
    }

    void PrintRow(const Anchor& anchor) const {
        // From here on the local hides the map of the same name; `Value` still reads the map.
        const auto measured = Value(anchor.figure);
        std::optional<double> limit = anchor.aim.offset;
        std::string aim = fmt::format("{}{:g}", anchor.aim.way == Aim::AtMost ? "at most " : "at least ", *limit);
        if (anchor.aim.base) {
            const auto base = Value(*anchor.aim.base);
            // With a base of 80, a factor of 1 and an offset of 150 the limit is 230, and the row
            // reads "at most", the base's run and counter, "+ 150 = 230". A base that was not
            // measured leaves no limit, and so no verdict on the figure.
            limit = base ? std::optional(*base * anchor.aim.factor + anchor.aim.offset) : std::nullopt;
            aim = fmt::format("{}{}{} {}", anchor.aim.way == Aim::AtMost ? "at most " : "at least ",
                anchor.aim.factor != 1 ? fmt::format("{:g} x ", anchor.aim.factor) : "", anchor.aim.base->run,
                anchor.aim.base->counter);
            if (anchor.aim.offset != 0) aim += fmt::format(" + {:g}", anchor.aim.offset);
            if (limit) aim += fmt::format(" = {:.3g}", *limit);
        }
        // Judged on the unrounded values, while the row shows three digits: 2.004 against "at most
        // 2" prints as 2 and is still missed.
        const char* verdict = !measured || !limit                                                           ? "not run"
                              : (anchor.aim.way == Aim::AtMost ? *measured <= *limit : *measured >= *limit) ? "met"
                                                                                                            : "MISSED";
        fmt::print("  {:<64} {:>10} {:<11} {:<60} {}\n", anchor.what, measured ? fmt::format("{:.3g}", *measured) : "-",
            anchor.unit, aim, verdict);
    }

    std::vector<Run> runs_;
};

}  // namespace
}  // namespace dm

int main(int argc, char** argv) {
    // A filter of the developer's runs in this process alone.
    bool filtered = false;
    // Looked for before `Initialize`, which takes the flags it knows out of `argv`.
    for (int i = 1; i < argc; ++i) filtered |= std::string_view(argv[i]).starts_with("--benchmark_filter");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Colour codes go only to a terminal, so that output sent to a file or a pipe stays plain
    // text. The children's reporters take the same choice.
    const auto options =
        isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color : benchmark::ConsoleReporter::OO_None;
    dm::AnchoredReporter reporter(options);
    if (filtered) {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        // Grows into a filter that leaves out the benches run by the children: the leading "-"
        // makes the library run what does not match. It ends as "-^(A|B|C)".
        std::string others = "-^(";
        for (const char* bench : dm::LoadingOnlineData) {
            // The opening "-^(" is three characters long, so only the first name goes in without a
            // bar before it.
            others += fmt::format("{}{}", others.size() > 3 ? "|" : "", bench);
            // Text still in a buffer at the fork would be copied into the child and could be
            // printed twice, so both streams are emptied first.
            std::cout.flush();
            std::fflush(stdout);
            // The children are forked before this process runs any bench itself, so each starts
            // without online data left by another bench.
            const pid_t child = fork();
            if (child == 0) {
                dm::AnchoredReporter own(options);
                // Anchored at the start only, so the beginning of a name is enough:
                // "OpenTheDailyBoard" finds the bench of 100,000 players.
                benchmark::RunSpecifiedBenchmarks(&own, fmt::format("^{}", bench));
                std::cout.flush();
                std::filesystem::create_directories(dm::Scratch());
                // The child's memory is gone when it ends, so its figures travel to the parent as
                // JSON in a folder that goes by the child's process id.
                std::ofstream(dm::Scratch() / "measured.json") << dm::Json(own.measured).dump();
                // Leaves without running the exit handlers and static destructors that the child
                // copied from its parent, hence the flush of its output above.
                _exit(0);
            }
            // The parent waits for each child before it starts the next, so the benches do not
            // compete for the processor.
            waitpid(child, nullptr, 0);
            std::ifstream file(dm::Scratch(child) / "measured.json");
            const std::string text((std::istreambuf_iterator<char>(file)), {});
            std::filesystem::remove_all(dm::Scratch(child));
            // A child that ended before it wrote its file leaves nothing to read. Its rows then
            // show as "not run", and the other benches go on.
            if (text.empty()) {
                fmt::print("{}: the process that measured it did not finish\n", bench);
                continue;
            }
            for (auto& [name, figures] : dm::Json::parse(text).get<dm::Measured>())
                reporter.measured[name] = std::move(figures);
        }
        // All the remaining benches run here, after the children, and add to the figures merged so
        // far.
        benchmark::RunSpecifiedBenchmarks(&reporter, others + ")");
    }
    // After a filtered run only the rows that have a figure are of interest; a full run also lists
    // what is lacking.
    reporter.PrintAims(!filtered);
    benchmark::Shutdown();
    return 0;
}
