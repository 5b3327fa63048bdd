#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench_device.hpp"
#include "engine/view.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/dummy_data.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"

namespace dm {
namespace {

constexpr size_t TeamCount = 500;
constexpr int UsersPerTeam = 20;

Task<> FillCloud() {
    DummyData dummies;
    co_await FillPlayersAndTeams(dummies, TeamCount, UsersPerTeam);
}

/// The time is that of the longest frame. The listeners start once a run, so there is one iteration.
void LoadTenThousandActiveUsers(benchmark::State& state) {
    BenchDevice device("dunmarrow-online-bench");
    const Task<> filling = FillCloud();
    device.LongestFrameUntil([&] { return filling.IsDone(); });
    // Or the allocator would tidy up after the filling in a frame of the load.
    malloc_trim(0);

    for (auto _ : state) {
        PlayersLoad load;
        state.SetIterationTime(device.LongestFrameUntil([&] { return load.IsDone(); }));
    }
    state.counters["users"] = static_cast<double>(Qor_AllUsers::Users.size());
    state.counters["teams"] = static_cast<double>(Qor_AllTeams::Teams.size());
}
BENCHMARK(LoadTenThousandActiveUsers)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dm
