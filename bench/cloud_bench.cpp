/*
 * Times a sorted top-50 query, and the passing of one write from one connection to a listener on
 * another, over a document file of 100,000 users. The file is built on first use, outside the
 * timed loops, and shared by the benchmarks, so a user added to its level by one stays changed for
 * the next.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "base/random.hpp"
#include "services/cloud/document_file.hpp"

namespace dm {
namespace {

// 100,000 users over 40 countries make 2,500 in each.
constexpr int UserCount = 100'000, Countries = 40;

const CloudCollection users(CloudPath{"users"});

// Gives 28 fields. User 7 falls in "Country7" (7 % 40), which `WriteUntilHeard` relies on.
CloudWrite User(int id) {
    CloudMap fields = {{"ReachLevel", Random().Range(0, 5000)}, {"Country", "Country" + std::to_string(id % Countries)},
        {"DisplayName", "User" + std::to_string(id)}};
    for (int i = 0; i < 25; ++i) fields["Field" + std::to_string(i)] = id + i;
    return {CloudWrite::Kind::Set, users.Document(std::to_string(id)), std::move(fields)};
}

/// Filled once for all the benchmarks.
struct Crowd {
    Crowd() {
        cloud::DocumentFile file(path);
        // Commits 1,000 users at a time, so `UserCount` has to be a multiple of 1,000.
        for (int first = 0; first < UserCount; first += 1000) {
            std::vector<CloudWrite> writes;
            for (int id = first; id < first + 1000; ++id) writes.push_back(User(id));
            file.Commit(writes, {});
        }
    }
    ~Crowd() { std::filesystem::remove_all(path.parent_path()); }

    static const std::filesystem::path& File() {
        static const Crowd crowd;
        return crowd.path;
    }

    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("dunmarrow-bench-" + std::to_string(getpid())) / "cloud.db";
};

void TopFifty(benchmark::State& state, const CloudQuery& among) {
    cloud::DocumentFile file(Crowd::File());
    const CloudQuery query = among.OrderByDescending("ReachLevel").Limit(50);
    // An untimed first find, so that what only the first one costs stays out of the figure.
    file.Find(query);
    for (auto _ : state) benchmark::DoNotOptimize(file.Find(query));
}
BENCHMARK_CAPTURE(TopFifty, InTheWorld, users)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TopFifty, InOneCountry, users.WhereEqualTo("Country", "Country7"))->Unit(benchmark::kMillisecond);

/// A write on one connection, until a listener to 2,500 of the users hears it on another. A game looks once a frame.
void WriteUntilHeard(benchmark::State& state) {
    cloud::DocumentFile writer(Crowd::File()), reader(Crowd::File());
    cloud::Watch watch{users.WhereEqualTo("Country", "Country7")};
    // Brings the watch up to date before timing, so that each later call should report just the
    // one new write.
    reader.Advance(watch);
    for (auto _ : state) {
        writer.Commit({{CloudWrite::Kind::Merge, users.Document("7"), {{"ReachLevel", CloudValue::Increment(1)}}}}, {});
        if (reader.Advance(watch).size() != 1) state.SkipWithError("The write was not heard");
    }
}
BENCHMARK(WriteUntilHeard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dm
